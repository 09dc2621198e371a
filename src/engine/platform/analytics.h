#pragma once

#include <map>
#include <string>

namespace ironwake {

using AnalyticsParameters = std::map<std::string, std::string>;

// Receives named events about how the game is played.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void StartSession(const std::string& applicationKey) = 0;
    // Returns the recording status as text.
    virtual std::string LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

// A second, simpler service, whose events are bare names.
class IDesignAnalyticsService {
public:
    virtual ~IDesignAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void NewDesignEvent(const std::string& name) = 0;
};

// The desktop's stand-in for both: events become debug lines, and nothing leaves the machine.
class LoggedAnalytics final : public IAnalyticsService, public IDesignAnalyticsService {
public:
    void StartSession(const std::string&) override {}
    std::string LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;

    void Initialize() override {}
    void NewDesignEvent(const std::string& name) override;
};

}  // namespace ironwake
