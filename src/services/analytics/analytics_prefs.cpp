#include "services/analytics/analytics_prefs.h"

#include <cmath>
#include <limits>

#include "base/big_integer.h"
#include "engine/platform/application.h"

namespace ironwake::AnalyticsPrefs {

int32_t Increment(std::string_view key) {
    int32_t count = Prefs().GetInt(key);
    if (count < std::numeric_limits<int32_t>::max()) ++count;
    Prefs().SetInt(key, count);
    return count;
}

std::string CounterText(std::string_view key) {
    return std::to_string(Prefs().GetInt(key));
}

void AddToTotal(std::string_view key, double amount) {
    if (!std::isfinite(amount)) return;
    const BigInteger total = BigInteger::TryParse(TotalText(key)).value_or(0);
    Prefs().SetString(key, (total + BigInteger(amount)).ToString());
}

std::string TotalText(std::string_view key) {
    return Prefs().GetString(key, "0");
}

void StampNow(std::string_view key) {
    Prefs().SetString(key, DateTime::UtcNow().ToString());
}

std::optional<DateTime> ReadTime(std::string_view key) {
    return DateTime::TryParse(Prefs().GetString(key));
}

int64_t SecondsSince(std::string_view key, DateTime now) {
    return (now - ReadTime(key).value_or(now)).Ticks / kTicksPerSecond;
}

}  // namespace ironwake::AnalyticsPrefs
