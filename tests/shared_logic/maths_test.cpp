/*
 * Holds the numeric helpers to exact results, because the rules must reach the same numbers as the
 * server. Conversions and interpolation are listed as pairs of a computed value and its expected
 * one, compared without tolerance, and a failure prints the index of its pair. The remaining tests
 * cover weighted choice, Unix time and the arithmetic of stat records, mostly at the edges: NaN,
 * infinity, overflow, empty input and the last tick before a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "base/globals.h"
#include "foundation/core/collections/proportion_value.h"
#include "shared_logic/definitions/stat_records.h"
#include "shared_logic/maths/hollin_mathf.h"
#include "shared_logic/maths/time_utils.h"
#include "shared_logic/maths/weighted_choice.h"

namespace ironwake {
namespace {

using namespace HollinMathf;

TEST(HollinMathf, ConstantsAreTheServersNotTheNearest) {
    // Each constant lies one float step from the correctly rounded one: PI a step above, Deg2Rad a
    // step below. Replacing them with the standard constants would change last digits.
    EXPECT_EQ(PI, std::nextafter(std::numbers::pi_v<float>, 4.0f));
    EXPECT_EQ(Deg2Rad, std::nextafter(static_cast<float>(std::numbers::pi / 180), 0.0f));
}

TEST(HollinMathf, FloatsBecomeIntegersWithoutUndefinedCases) {
    // Casts drop the fraction, and halves round to the even neighbour, so 2.5 gives 2 and 3.5
    // gives 4. Out of range, the functions differ: FloorToInt stops at INT32_MAX, while RoundToInt
    // turns infinity into INT32_MIN.
    const std::pair<int32_t, int32_t> cases[] = {
        {ToInt(-2.9), -2},
        {ToInt(-3e9), INT32_MIN},
        {FloorToInt(3e9f), INT32_MAX},
        {CeilToInt(NAN), 0},
        {ToInt(-Infinity), INT32_MIN},
        {RoundToInt(Infinity), INT32_MIN},
        {RoundToInt(2.5f), 2},
        {RoundToInt(3.5f), 4},
        {RoundToInt(-2.5f), -2},
        {RoundToInt(-3.5f), -4},
        {RoundToInt(2.4999998f), 2},
        {Abs(INT32_MIN), INT32_MIN},
        {Clamp(5, 10, 0), 10},
        {Max(std::span<const int32_t>()), 0},
        {RoundToEven(Decimal::Parse("2.5")), 2},
        {CeilToInt(Decimal::Parse("-2.5")), -2},
    };
    for (const auto& each : cases) EXPECT_EQ(each.first, each.second) << "case " << &each - cases;
    // 2^31 is one more than an int32_t can hold; the decimal form throws where the float forms
    // return a limit.
    EXPECT_THROW(RoundToInt(Decimal(int64_t{1} << 31)), std::overflow_error);
}

TEST(HollinMathf, WorkedValuesMatchExactly) {
    const float values[] = {2, NAN, 1};
    // Angles take the short way round: 350 to 10 is -340 + 360 = 20, and halfway is 350 + 10 =
    // 360, which is not wrapped to 0. SmoothStep at 0.25 gives 0.0625 * 2.5 = 0.15625, and 8 times
    // that is 1.25.
    const std::pair<float, float> cases[] = {
        {Lerp(0, 10, 1.5f), 10},
        {Lerp(0, 10, -1), 0},
        {InverseLerp(10, 0, 2.5f), 0.75f},
        {InverseLerp(0, 10, 12), 1},
        {InverseLerp(3, 3, 7), 0},
        {DeltaAngle(350, 10), 20},
        {DeltaAngle(10, 350), -20},
        {LerpAngle(350, 10, 0.5f), 360},
        {MoveTowardsAngle(10, 350, 5), 5},
        {Sign(-0.0f), 1},
        {Sign(NAN), -1},
        {Min(NAN, 1.0f), 1},
        {Min(values), 1},
        {PingPong(5, 3), 1},
        {SmoothStep(0, 8, 0.25f), 1.25f},
        {Gamma(-2, 4, 2), -1},
        {HollinMathf::Log(8, 2), 3},
        {Round(2.5f), 2},
        {Round(-3.5f), -4},
        {Round(2.4999998f), 2},
    };
    for (const auto& each : cases) EXPECT_EQ(each.first, each.second) << "case " << &each - cases;

    EXPECT_FALSE(std::signbit(Round(-0.0f))) << "the server rounds -0 to +0";
    EXPECT_TRUE(std::signbit(Round(-0.3f)));
    EXPECT_TRUE(std::isnan(Clamp01(NAN)));
    // Dividing by the logarithm of 1 would give infinity, so base 1 needs a case of its own.
    EXPECT_TRUE(std::isnan(HollinMathf::Log(8, 1)));
    EXPECT_TRUE(Approximately(1, 1.0000005f));
    EXPECT_FALSE(Approximately(0, 1e-40f));
}

TEST(WeightedChoice, TheValueFallsIntoOneElementsShare) {
    struct Case {
        std::vector<float> Weights;
        float Value;
        int Chosen;
    };
    // The value is scaled by the total weight: 0.5 of {1, 2, 1} is 2, past the first share (1) and
    // inside the second (up to 3). A share excludes its upper end, so a value of 1 chooses
    // nothing.
    const Case cases[] = {{{1, 2, 1}, 0.5f, 1}, {{1, 1}, 0.5f, 1}, {{1, 1}, 0, 0}, {{0, 5}, 0, 1},
                          {{1, 1}, 1, -1},      {{0, 0}, 0, -1},   {{}, 0.5f, -1}};
    for (const auto& [weights, value, chosen] : cases) {
        EXPECT_EQ(ChooseByPredefinedRandom(weights, std::identity(), value), chosen < 0 ? nullptr : &weights[chosen]);
    }
}

TEST(WeightedChoice, UnsavedPicksFollowTheWeights) {
    GlobalScope scope;
    DateTime::SetClock([] { return DateTime::UnixEpoch(); });
    const ProportionValue<char> entries[] = {{1, 'a'}, {0, 'b'}, {3, 'c'}};
    std::map<char, int> picks;
    for (int i = 0; i < 1000; ++i) ++picks[*ChooseByRandom(entries)];
    // A quarter of 1000 picks is 250; a margin of 60 is over four standard deviations, so chance
    // alone hardly ever fails this.
    EXPECT_NEAR(picks['a'], 250, 60);
    EXPECT_EQ(picks['b'], 0);
}

TEST(TimeUtils, UnixSecondsRoundDown) {
    const DateTime epoch = DateTime::UnixEpoch();
    EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp({epoch.Ticks + kTicksPerSecond}), 1);
    EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp({epoch.Ticks + kTicksPerSecond - 1}), 0);
    // Truncation would give 0 here; rounding down gives -1.
    EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp({epoch.Ticks - 1}), -1);
    EXPECT_EQ(TimeUtils::ConvertFromUnixTimestamp(86400), DateTime::FromCalendar(1970, 1, 2));
}

TEST(StatRecords, ArithmeticGoesNumberByNumberAndDropsTheTexts) {
    const WeaponStatsIronwake uniform = WeaponStatsIronwake::Uniform(2.9f);
    EXPECT_EQ(uniform.ClipSize, 2);
    EXPECT_EQ(uniform.Dps, 2.9000000953674316);

    const WeaponStatsIronwake gun{.Id = "gun", .ClipSize = INT32_MAX, .Range = 10};
    // INT32_MAX * 2 wraps around in 32 bits to -2.
    EXPECT_EQ((gun * uniform).ClipSize, -2);
    EXPECT_EQ((gun - 0.5f).Range, 9.5f);
    EXPECT_EQ((gun + uniform).Id, "");
    EXPECT_EQ((ShipStatsIronwake() - 0.5f).Speed, 0.5f);
}

}  // namespace
}  // namespace ironwake
