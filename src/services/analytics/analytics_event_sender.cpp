#include "services/analytics/analytics_event_sender.h"

#include "foundation/core/di/injected.h"

namespace ironwake {

namespace {

AnalyticsParameters CurrencyParameters(std::string_view currency, std::string_view itemId, std::string_view amount,
                                       std::string_view source) {
    return {{"CurrencyType", std::string(currency)},
            {"ItemId", std::string(itemId)},
            {"Amount", std::string(amount)},
            {"Source", std::string(source)}};
}

}  // namespace

std::string AnalyticsEventSender::LogAnalyticsEvent(const std::string& eventId, AnalyticsParameters parameters) {
    for (auto& [name, value] : parameters) {
        if (value.empty()) value = "0";
    }
    return LazyDependency<IAnalyticsService>()->LogEvent(eventId, parameters);
}

void AnalyticsEventSender::CurrencyGain(std::string_view currency, std::string_view itemId, std::string_view amount,
                                        std::string_view source) {
    LogAnalyticsEvent("CurrencyGained", CurrencyParameters(currency, itemId, amount, source));
}

void AnalyticsEventSender::CurrencySpent(std::string_view currency, std::string_view itemId, std::string_view amount,
                                         std::string_view source, std::string_view level) {
    AnalyticsParameters parameters = CurrencyParameters(currency, itemId, amount, source);
    parameters["UpgradeLvl"] = level;
    LogAnalyticsEvent("CurrencySpent", std::move(parameters));
}

}  // namespace ironwake
