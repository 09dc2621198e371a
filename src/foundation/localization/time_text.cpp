/*
 * Words lengths of time by combining counts with localized texts, leaving those under a day to the
 * clock formats.
 */
#include "foundation/localization/time_text.h"

#include <algorithm>

#include "foundation/core/format/number_format.h"
#include "foundation/localization/localized_string.h"

namespace ironwake {

std::string GetFormattedTimeDaysOrHHMMSS(TimeSpan time) {
    if (time.Days() < 1) return GetFormattedTimeHHMMSS(time);
    // 2 days 3:59 counts as 2, and 2 days 4:00 as 3.
    return LocalizedString::GetValue("Time_Days_NoSpace", time.Days() + (time.Hours() > 3 ? 1 : 0));
}

std::string GetFormattedTimeHH(TimeSpan time) {
    return LocalizedString::GetValue("Time/Hours", std::max(time.Hours(), 1));
}

// 1 day 5 hours gives 2, since the day under way is counted.
std::string GetFormattedTimeDDorHHMM(TimeSpan time) {
    if (time.Days() < 1) return GetFormattedTimeHHMM(time);
    return ToSpacedString(time.Days() + 1) + " " + LocalizedString::GetValue("Day_Plural");
}

}  // namespace ironwake
