/*
 * Writes durations as colon-separated fields padded with zeros, or through patterns that the
 * caller supplies. The float versions split the seconds by division and remainder, while the
 * others read the parts of a TimeSpan.
 */
#include "foundation/core/format/clock_format.h"

#include <cmath>

#include "base/format.h"

namespace ironwake {
namespace {

constexpr float kSecondsInMinute = 60;
constexpr std::string_view kTwoFields = "{0:D2}:{1:D2}";
constexpr std::string_view kThreeFields = "{0:D2}:{1:D2}:{2:D2}";

long Floor(float value) {
    // Without the floor, lround would turn 59.7 into 60.
    return std::lround(std::floor(value));
}

}  // namespace

std::string GetFormattedTimeMMSS(float totalSeconds) {
    // Minutes are not carried into hours: 3725 seconds read 62:05.
    return Format(kTwoFields, Floor(totalSeconds / kSecondsInMinute), Floor(std::fmod(totalSeconds, kSecondsInMinute)));
}

std::string GetFormattedTimeMMSSmm(float totalSeconds) {
    const float seconds = std::fmod(totalSeconds, kSecondsInMinute);
    // The fraction is cut, not rounded, by Floor below: 61.75 gives 01:01:75.
    const float hundredths = (seconds - std::floor(seconds)) * 100;
    return Format(kThreeFields, Floor(totalSeconds / kSecondsInMinute), Floor(seconds), Floor(hundredths));
}

std::string GetFormattedTimeMMSS(TimeSpan time) {
    return Format(kTwoFields, time.Minutes(), time.Seconds());
}

std::string GetFormattedTimeHHMM(TimeSpan time) {
    return Format(kTwoFields, time.Hours(), time.Minutes());
}

std::string GetFormattedTimeHHMMSS(TimeSpan time) {
    return Format(kThreeFields, time.Hours(), time.Minutes(), time.Seconds());
}

std::string GetFormattedTimeHHMMSS(int32_t totalSeconds) {
    return GetFormattedTimeHHMMSS(TimeSpan::FromSeconds(totalSeconds));
}

std::string GetFormattedTimeHHMMorMMSS(TimeSpan time) {
    return time.Hours() > 0 ? GetFormattedTimeHHMM(time) : GetFormattedTimeMMSS(time);
}

std::string FormatTime::Format(TimeSpan time) {
    // Dividing the ticks lets the hours run past a day, so 26 hours read 26:00:00.
    return ironwake::Format("{0:D1}:{1:D2}:{2:D2}", time.Ticks / kTicksPerHour, time.Minutes(), time.Seconds());
}

std::string FormatTime::FormatAuto(TimeSpan remainTime, std::string_view shortFormat, std::string_view longFormat) {
    // The patterns are numbered differently: {0} is days in the long one but hours in the short
    // one.
    if (remainTime.Days() >= 1) return ironwake::Format(longFormat, remainTime.Days(), remainTime.Hours());
    return ironwake::Format(shortFormat, remainTime.Hours(), remainTime.Minutes(), remainTime.Seconds());
}

}  // namespace ironwake
