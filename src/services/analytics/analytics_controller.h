#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Config;
class IAnalyticsService;
class IDesignAnalyticsService;

// Opens the analytics session at start-up.
class AnalyticsController final : public Component {
private:
    void Wake() override;

    Injected<IAnalyticsService> _service;
    Injected<Config> _config;
};

// The second analytics service, which hears how the player answers the request for a rating.
class DesignAnalytics final : public Component {
public:
    void NewDesignEvent(const std::string& name);

private:
    void Wake() override;

    Injected<IDesignAnalyticsService> _service;
};

}  // namespace ironwake
