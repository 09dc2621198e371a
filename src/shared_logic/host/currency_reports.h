#pragma once

#include <string_view>

namespace ironwake {

// Hears from inside commands what the player earns and spends. Analytics implements it; it must not send commands.
class ICurrencyReports {
public:
    virtual ~ICurrencyReports() = default;

    virtual void CurrencyGain(std::string_view currency, std::string_view itemId, std::string_view amount,
                              std::string_view source) = 0;
    virtual void CurrencySpent(std::string_view currency, std::string_view itemId, std::string_view amount,
                               std::string_view source, std::string_view level) = 0;
};

}  // namespace ironwake
