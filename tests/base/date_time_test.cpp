/*
 * Checks that times and time spans survive the way to text and back, and that impossible or
 * overflowing values are refused.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include <limits>

namespace ironwake {
namespace {

TEST(DateTime, TextGoesBothWays) {
    const std::pair<DateTime, std::string_view> cases[] = {
        {DateTime(), "0001-01-01T00:00:00Z"},
        {DateTime::FromUnixSeconds(-1), "1969-12-31T23:59:59Z"},
        {DateTime::FromCalendar(2020, 2, 29, 12, 30) + TimeSpan::FromSeconds(0.25), "2020-02-29T12:30:00.25Z"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999Z"}};
    for (auto [time, text] : cases) {
        EXPECT_EQ(time.ToString(), text);
        EXPECT_EQ(DateTime::TryParse(text), time);
    }
    // The offset is taken off: two o'clock at +02:00 is midnight in UTC.
    EXPECT_EQ(DateTime::TryParse("1970-01-01T02:00:00+02:00"), DateTime::UnixEpoch());
}

TEST(DateTime, RefusesDatesThatDoNotExist) {
    // The date with +01:00 looks valid, but in UTC it falls an hour before the earliest time.
    for (std::string_view text : {"", "2021-02-29T00:00:00Z", "2020-01-01T24:00:00Z", "0001-01-01T00:00:00+01:00",
                                  "2020-01-01T00:00:00Zx", "99999999999-01-01T00:00:00Z"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    EXPECT_THROW(DateTime::FromCalendar(2020, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::max()), std::out_of_range);
}

TEST(TimeSpan, TextGoesBothWays) {
    // 1.0006 seconds are rounded to 1001 milliseconds. The last case has no positive counterpart
    // in 64 bits, so its sign cannot simply be flipped before printing.
    const std::pair<TimeSpan, std::string_view> cases[] = {
        {TimeSpan(), "00:00:00"},
        {TimeSpan::FromSeconds(1.0006), "00:00:01.0010000"},
        {TimeSpan::FromHours(-25.5), "-1.01:30:00"},
        {TimeSpan{std::numeric_limits<int64_t>::min()}, "-10675199.02:48:05.4775808"}};
    for (auto [span, text] : cases) {
        EXPECT_EQ(span.ToString(), text);
        EXPECT_EQ(TimeSpan::TryParse(text), span);
    }
}

TEST(TimeSpan, OverflowIsAnError) {
    EXPECT_THROW(TimeSpan::FromDays(1e9), std::overflow_error);
    EXPECT_THROW(DateTime::UnixEpoch() - DateTime{std::numeric_limits<int64_t>::min()}, std::overflow_error);
    // The longest span ends at 02:48:05 of that day, so 23:00:00 is beyond it.
    EXPECT_FALSE(TimeSpan::TryParse("10675199.23:00:00"));
}

}  // namespace
}  // namespace ironwake
