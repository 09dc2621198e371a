#pragma once

#include <string>
#include <string_view>

#include "engine/platform/analytics.h"
#include "shared_logic/host/currency_reports.h"

namespace ironwake {

// The one way out for analytics events. It also hears from the rules what the player earns and spends.
class AnalyticsEventSender final : public ICurrencyReports {
public:
    // An empty value goes out as "0". Returns the service's recording status.
    static std::string LogAnalyticsEvent(const std::string& eventId, AnalyticsParameters parameters = {});

    void CurrencyGain(std::string_view currency, std::string_view itemId, std::string_view amount,
                      std::string_view source) override;
    void CurrencySpent(std::string_view currency, std::string_view itemId, std::string_view amount,
                       std::string_view source, std::string_view level) override;
};

}  // namespace ironwake
