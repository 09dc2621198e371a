#include "services/analytics/analytics_controller.h"

#include "engine/assets/component_type.h"
#include "engine/platform/analytics.h"
#include "foundation/config/config.h"

namespace ironwake {

REGISTER_COMPONENT(AnalyticsController);
REGISTER_COMPONENT(DesignAnalytics);

void AnalyticsController::Wake() {
    _service->StartSession(_config->AnalyticsAppKey);
}

void DesignAnalytics::Wake() {
    _service->Initialize();
}

void DesignAnalytics::NewDesignEvent(const std::string& name) {
    _service->NewDesignEvent(name);
}

}  // namespace ironwake
