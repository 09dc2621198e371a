#pragma once

#include <string_view>

namespace ironwake {

// Where the file storage reports what goes wrong: the console, and the remote log under a tag.
class ILog {
public:
    virtual ~ILog() = default;

    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
    virtual void Log(std::string_view message) = 0;
    virtual void ServerLogError(std::string_view tag, std::string_view message) = 0;
    virtual void ServerLogInfo(std::string_view tag, std::string_view message) = 0;
};

// The game's console, and the IRemoteLog of the global container when there is one.
class EngineLog final : public ILog {
public:
    void LogWarning(std::string_view message) override;
    void LogError(std::string_view message) override;
    void Log(std::string_view message) override;
    void ServerLogError(std::string_view tag, std::string_view message) override;
    void ServerLogInfo(std::string_view tag, std::string_view message) override;
};

}  // namespace ironwake
