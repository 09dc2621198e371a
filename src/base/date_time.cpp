/*
 * Does the calendar arithmetic, text conversion and clock reading behind TimeSpan and DateTime,
 * both of which are plain 64-bit tick counts. Calendar work goes through std::chrono, shifted by
 * the number of days between the year 1 and 1970. Both parsers run a TimeScanner over the text in
 * order and ask once at the end whether it succeeded, so a failed piece simply counts as zero
 * until then. Current time comes from a replaceable clock held in global state, with the system
 * clock as the fallback.
 */
#include "base/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "base/globals.h"

namespace ironwake {
namespace {

constexpr int kFractionDigits = 7;
constexpr int64_t kUnixEpochDay = DateTime::UnixEpoch().Ticks / kTicksPerDay;

struct ReplacedClock {
    std::function<DateTime()> Now;
};

[[noreturn]] void ThrowTooLong() {
    throw std::overflow_error("the time span is too long");
}

std::chrono::year_month_day CalendarDate(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.Ticks / kTicksPerDay - kUnixEpochDay));
}

std::optional<DateTime> Midnight(int year, int month, int day) {
    // The bounds come first because chrono keeps a month and a day in a narrow type that need not
    // preserve larger numbers. The ok() below then refuses dates such as 30 February.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    return DateTime{(std::chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDay) * kTicksPerDay};
}

// Reads the pieces of a date or a span from left to right, and remembers whether one was amiss.
class TimeScanner {
public:
    explicit TimeScanner(std::string_view text) : _text(text) {}

    bool Succeeded() const { return !_failed && _text.empty(); }

    bool Accept(char expected) {
        if (!_text.starts_with(expected)) return false;
        _text.remove_prefix(1);
        return true;
    }

    // Takes digits until the value passes max, which also keeps the int from overflowing. With a
    // max of 59, "75" fails and yields 0. The number of digits is not checked, so "5" and "05"
    // read alike.
    int Number(int max) {
        _failed |= !IsAtDigit();
        int value = 0;
        while (IsAtDigit() && value <= max) value = value * 10 + TakeDigit();
        _failed |= value > max;
        return _failed ? 0 : value;
    }

    int NumberAfter(char separator, int max) {
        _failed |= !Accept(separator);
        return Number(max);
    }

    // ":mm:ss[.fffffff]", in ticks.
    int64_t RestOfHour() {
        int64_t ticks = NumberAfter(':', 59) * kTicksPerMinute;
        ticks += NumberAfter(':', 59) * kTicksPerSecond;
        if (!Accept('.')) return ticks;
        // The first digit is worth a tenth of a second, so ".25" adds 2,000,000 and 500,000 ticks.
        // After seven digits the unit is 0, and further digits are consumed without effect.
        for (int64_t unit = kTicksPerSecond / 10; IsAtDigit(); unit /= 10) ticks += TakeDigit() * unit;
        return ticks;
    }

    // How far the zone is ahead of UTC, in ticks.
    int64_t ZoneOffset() {
        if (_text.empty() || Accept('Z')) return 0;
        const int sign = _text.starts_with('-') ? -1 : 1;
        // With neither sign present this expects a '+', so stray text after the time is recorded
        // as a failure.
        const int hours = NumberAfter(sign < 0 ? '-' : '+', 14);
        return sign * (hours * kTicksPerHour + NumberAfter(':', 59) * kTicksPerMinute);
    }

private:
    bool IsAtDigit() const { return !_text.empty() && _text[0] >= '0' && _text[0] <= '9'; }

    int TakeDigit() {
        const int digit = _text[0] - '0';
        _text.remove_prefix(1);
        return digit;
    }

    std::string_view _text;
    bool _failed = false;
};

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / kTicksPerMillisecond;
    const double whole = std::round(milliseconds);
    // Written as a negated comparison so that NaN, which compares false with everything, throws
    // too. The limit is below 2^53, so the double holds it exactly.
    if (!(std::abs(whole) <= static_cast<double>(kLimit))) ThrowTooLong();
    return {static_cast<int64_t>(whole) * kTicksPerMillisecond};
}

std::string TimeSpan::ToString() const {
    std::string text = Ticks < 0 ? "-" : "";
    // The sign is written once and each part made positive by itself. Negating Ticks as a whole
    // would overflow for the smallest int64_t.
    if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const int64_t fraction = Ticks % kTicksPerSecond) {
        text += fmt::format(".{:0{}}", std::abs(fraction), kFractionDigits);
    }
    return text;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    constexpr int kMaxDays = TimeSpan{std::numeric_limits<int64_t>::max()}.Days();
    TimeScanner scanner(text);
    const int sign = scanner.Accept('-') ? -1 : 1;
    // A point before the first colon ends the days, as in "1.02:03:04"; in "02:03:04.5" it starts
    // the fraction. A missing point gives npos, which is never less.
    const bool hasDays = text.find('.') < text.find(':');
    const int64_t days = hasDays ? scanner.Number(kMaxDays) : 0;
    const int hours = hasDays ? scanner.NumberAfter('.', 23) : scanner.Number(23);
    const int64_t timeOfDay = hours * kTicksPerHour + scanner.RestOfHour();

    TimeSpan span;
    // kMaxDays keeps the product of the days in range, so the sum alone needs a check. The sign
    // goes on both terms before adding, which lets the most negative span parse as well.
    const bool overflows = __builtin_add_overflow(sign * days * kTicksPerDay, sign * timeOfDay, &span.Ticks);
    if (!scanner.Succeeded() || overflows) return std::nullopt;
    return span;
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    if (__builtin_add_overflow(a.Ticks, b.Ticks, &a.Ticks)) ThrowTooLong();
    return a;
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    if (__builtin_sub_overflow(a.Ticks, b.Ticks, &a.Ticks)) ThrowTooLong();
    return a;
}

std::ostream& operator<<(std::ostream& stream, TimeSpan span) {
    return stream << span.ToString();
}

DateTime DateTime::UtcNow() {
    const ReplacedClock* clock = ExistingGlobal<ReplacedClock>();
    // An empty function counts as no replacement, so passing one to SetClock brings the system
    // clock back.
    return clock && clock->Now ? clock->Now() : SystemUtcNow();
}

DateTime DateTime::SystemUtcNow() {
    using TickDuration = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpoch() + TimeSpan{std::chrono::duration_cast<TickDuration>(sinceEpoch).count()};
}

void DateTime::SetClock(std::function<DateTime()> clock) {
    Global<ReplacedClock>().Now = std::move(clock);
}

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> midnight = Midnight(year, month, day);
    const bool isTimeOfDay = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    if (!midnight || !isTimeOfDay) throw std::out_of_range("there is no such date");
    return *midnight + TimeSpan{hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond};
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Checking before the multiplication also keeps the tick count below from overflowing.
    if (seconds < DateTime().ToUnixSeconds() || seconds > MaxValue().ToUnixSeconds()) {
        throw std::out_of_range("the date lies outside the years 1 to 9999");
    }
    return UnixEpoch() + TimeSpan{seconds * kTicksPerSecond};
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

std::string DateTime::ToString() const {
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:0{}}", Year(), Month(), Day(), Hour(),
                                   Minute(), Second(), Ticks % kTicksPerSecond, kFractionDigits);
    while (text.ends_with('0')) text.pop_back();
    // The point stops the loop above, so the zeros of the seconds survive: "12:30:00.0000000"
    // becomes "12:30:00." and then "12:30:00".
    if (text.ends_with('.')) text.pop_back();
    return text + 'Z';
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    TimeScanner scanner(text);
    const int year = scanner.Number(9999);
    const int month = scanner.NumberAfter('-', 12);
    const int day = scanner.NumberAfter('-', 31);
    // Each piece is read in its own statement, since reading consumes text and C++ does not fix
    // the order in which operands are evaluated.
    int64_t ticks = scanner.NumberAfter('T', 23) * kTicksPerHour;
    ticks += scanner.RestOfHour();
    ticks -= scanner.ZoneOffset();

    const std::optional<DateTime> midnight = Midnight(year, month, day);
    if (!scanner.Succeeded() || !midnight) return std::nullopt;
    // The offset can make ticks negative or longer than a day: 01:00 at "+02:00" on 1 March 2020
    // lands at 23:00 on 29 February. Near either end of the calendar this can leave the valid
    // years, hence the range check that follows.
    const DateTime time = *midnight + TimeSpan{ticks};
    return time.IsInRange() ? std::optional(time) : std::nullopt;
}

std::ostream& operator<<(std::ostream& stream, DateTime time) {
    return stream << time.ToString();
}

}  // namespace ironwake
