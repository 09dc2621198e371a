#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/date_time.h"

// Lengths of time as a clock shows them. Those that take a `TimeSpan` drop the units above their first.
// The forms with words in them are in foundation/localization/time_text.h.

namespace ironwake {

// Minutes run on past 59: 3700 seconds are "61:40".
std::string GetFormattedTimeMMSS(float totalSeconds);

// The same with hundredths: "01:05:25".
std::string GetFormattedTimeMMSSmm(float totalSeconds);

std::string GetFormattedTimeMMSS(TimeSpan time);
std::string GetFormattedTimeHHMM(TimeSpan time);
std::string GetFormattedTimeHHMMSS(TimeSpan time);
std::string GetFormattedTimeHHMMSS(int32_t totalSeconds);

// Hours and minutes, or minutes and seconds during the last hour.
std::string GetFormattedTimeHHMMorMMSS(TimeSpan time);

namespace FormatTime {

// Days count as hours: "26:05:03".
std::string Format(TimeSpan time);

// From a whole day on `longFormat` is filled with days and hours, else `shortFormat` with hours, minutes and seconds.
std::string FormatAuto(TimeSpan remainTime, std::string_view shortFormat, std::string_view longFormat);

}  // namespace FormatTime

namespace DateTimeUtils {

// Whole seconds since the start of 1970, truncated toward zero.
inline int64_t TotalSeconds(DateTime dateTime) {
    return (dateTime - DateTime::UnixEpoch()).Ticks / kTicksPerSecond;
}

}  // namespace DateTimeUtils
}  // namespace ironwake
