/*
 * Writes analytics events to the debug log, one line for each.
 */
#include "engine/platform/analytics.h"

#include "base/log.h"

namespace ironwake {

std::string LoggedAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    std::string details;
    // Gives " level=3 mode=easy", ordered by key because the map is sorted.
    for (const auto& [key, value] : parameters) details += fmt::format(" {}={}", key, value);
    Log::Debug("Analytics event {}{}", name, details);
    return "Logged";
}

void LoggedAnalytics::NewDesignEvent(const std::string& name) {
    Log::Debug("Design event {}", name);
}

}  // namespace ironwake
