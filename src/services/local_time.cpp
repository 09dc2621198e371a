/*
 * Adds the time zone's UTC offset at that moment, so daylight saving is counted by date.
 */
#include "services/local_time.h"

#include <ctime>

namespace ironwake {

DateTime ToLocalTime(DateTime moment) {
    const std::time_t seconds = moment.ToUnixSeconds();
    std::tm local{};
    // A moment the C library cannot convert comes back unshifted.
    if (!localtime_r(&seconds, &local)) return moment;
    return moment + TimeSpan{local.tm_gmtoff * kTicksPerSecond};
}

}  // namespace ironwake
