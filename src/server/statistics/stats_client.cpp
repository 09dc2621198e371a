/*
 * Turns numbers into the text that clients send, and stamps a statistic that comes without a time
 * with the current one before passing it to the client's own SendStat.
 */
#include "server/statistics/stats_client.h"

#include <fmt/core.h>

#include "base/format.h"
#include "shared_logic/maths/time_utils.h"

namespace ironwake {

StatValue::StatValue(double number) : Text(Format("{0}", number)) {}

void StatsClient::SendStat(const std::string& counter, const StatValue& value) {
    SendStat(counter, value, TimeUtils::ConvertToUnixTimestamp(DateTime::SystemUtcNow()));
}

void ConsoleStatsClient::SendStat(const std::string& counter, const StatValue& value, int64_t ts) {
    fmt::print("'{0}': '{1}' ({2})\n", counter, value.Text, ts);
}

}  // namespace ironwake
