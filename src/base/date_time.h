#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace ironwake {

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

// A signed length of time, in ticks of 100 ns. Arithmetic that leaves 64 bits throws std::overflow_error.
struct TimeSpan {
    int64_t Ticks = 0;

    // These round to a whole millisecond, halves away from zero.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000); }

    // The parts that a clock shows; all are negative in a negative span.
    constexpr int Days() const { return static_cast<int>(Ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(Ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(Ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(Ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(Ticks / kTicksPerMillisecond % 1000); }

    // Multiplied, not divided: the server does the same, and the last bit can decide a reward.
    constexpr double TotalDays() const { return static_cast<double>(Ticks) * (1.0 / kTicksPerDay); }
    constexpr double TotalHours() const { return static_cast<double>(Ticks) * (1.0 / kTicksPerHour); }
    constexpr double TotalMinutes() const { return static_cast<double>(Ticks) * (1.0 / kTicksPerMinute); }
    constexpr double TotalSeconds() const { return static_cast<double>(Ticks) * (1.0 / kTicksPerSecond); }
    constexpr double TotalMilliseconds() const { return static_cast<double>(Ticks) * (1.0 / kTicksPerMillisecond); }

    // "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    static std::optional<TimeSpan> TryParse(std::string_view text);

    auto operator<=>(const TimeSpan&) const = default;
};

TimeSpan operator+(TimeSpan a, TimeSpan b);
TimeSpan operator-(TimeSpan a, TimeSpan b);
inline TimeSpan operator-(TimeSpan span) {
    return TimeSpan() - span;
}
inline TimeSpan& operator+=(TimeSpan& a, TimeSpan b) {
    return a = a + b;
}
inline TimeSpan& operator-=(TimeSpan& a, TimeSpan b) {
    return a = a - b;
}
std::ostream& operator<<(std::ostream& stream, TimeSpan span);

// A moment in UTC, in ticks of 100 ns since the start of the year 1.
struct DateTime {
    int64_t Ticks = 0;

    static constexpr DateTime UnixEpoch() { return {621'355'968'000'000'000}; }
    // The last tick of the year 9999.
    static constexpr DateTime MaxValue() { return {3'155'378'975'999'999'999}; }

    // The wall clock: the system's, unless SetClock has put another in its place.
    static DateTime UtcNow();
    static DateTime SystemUtcNow();
    // It stays until the global scope ends.
    static void SetClock(std::function<DateTime()> clock);

    // These throw std::out_of_range for a date that does not exist or lies outside the years 1 to 9999.
    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(int64_t seconds);
    int64_t ToUnixSeconds() const { return Ticks / kTicksPerSecond - UnixEpoch().Ticks / kTicksPerSecond; }

    bool IsInRange() const { return Ticks >= 0 && Ticks <= MaxValue().Ticks; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return {Ticks % kTicksPerDay}; }
    // The midnight that began this day.
    DateTime Date() const { return {Ticks - TimeOfDay().Ticks}; }

    // ISO 8601 with as many fraction digits as needed: "2020-03-01T12:30:00.25Z".
    std::string ToString() const;
    // Also takes an offset such as "+02:00", or nothing, in place of the "Z".
    static std::optional<DateTime> TryParse(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
};

inline DateTime operator+(DateTime time, TimeSpan span) {
    return {(TimeSpan{time.Ticks} + span).Ticks};
}
inline DateTime operator-(DateTime time, TimeSpan span) {
    return time + -span;
}
inline TimeSpan operator-(DateTime a, DateTime b) {
    return TimeSpan{a.Ticks} - TimeSpan{b.Ticks};
}
inline DateTime& operator+=(DateTime& time, TimeSpan span) {
    return time = time + span;
}
inline DateTime& operator-=(DateTime& time, TimeSpan span) {
    return time = time - span;
}
std::ostream& operator<<(std::ostream& stream, DateTime time);

}  // namespace ironwake
