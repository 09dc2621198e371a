#pragma once

#include <concepts>
#include <cstdint>
#include <string>

// With these a service reports numbers to a time-series collector. The game itself reports none.

namespace ironwake {

// A statistic's value as the collector reads it, whatever the locale.
struct StatValue {
    std::string Text;

    StatValue(std::integral auto number) : Text(std::to_string(number)) {}
    StatValue(double number);
    StatValue(std::string text) : Text(std::move(text)) {}
};

class StatsClient {
public:
    virtual ~StatsClient() = default;

    // `ts` is in Unix seconds; without it the time is now.
    virtual void SendStat(const std::string& counter, const StatValue& value, int64_t ts) = 0;
    void SendStat(const std::string& counter, const StatValue& value);
};

// Prints to the standard output, for development.
class ConsoleStatsClient final : public StatsClient {
public:
    using StatsClient::SendStat;
    void SendStat(const std::string& counter, const StatValue& value, int64_t ts) override;
};

}  // namespace ironwake
