/*
 * Checks the math helpers against values that can be worked out by hand: rotations, smoothing,
 * colors, curves, gradients, bounds and random numbers. Forward, right and up form a left-handed
 * system. Euler angles are in degrees and given as pitch, yaw and roll.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math/bounds.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "support/vector_matchers.h"

namespace ironwake {
namespace {

TEST(Rotation, TurnsAreLeftHandedAndApplyRollThenPitchThenYaw) {
    EXPECT_TRUE(IsNear(FromEuler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(IsNear(FromEuler(90, 0, 0) * kForward, -kUp));
    // Roll takes right to up, pitch takes up to forward and yaw takes forward back to right.
    // Another order would end elsewhere.
    EXPECT_TRUE(IsNear(FromEuler(90, 90, 90) * kRight, kRight));
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4);
    EXPECT_NEAR(SignedAngle(kForward, -kRight, kUp), -90, 1e-4);
}

TEST(Rotation, EulerAnglesReadBackWrapped) {
    // Angles read back between 0 and 360, so -10 becomes 350. At a pitch of 90 yaw and roll turn
    // about the same axis; only their difference is known, and 50 - 20 = 30 is read as yaw with no
    // roll.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-10, -90, 400}, {350, 270, 40}},
                                           {{0, 137, 0}, {0, 137, 0}},
                                           {{90, 50, 20}, {90, 30, 0}}};
    for (auto [given, read] : cases) EXPECT_TRUE(IsNear(ToEuler(FromEuler(given)), read, 0.01f));
}

TEST(Rotation, LookingWorksInEveryDirection) {
    // Straight up and down are parallel to the usual up vector, so they need another one to build
    // a rotation from.
    for (Vec3 direction : {Vec3(3, 1, -2), kUp, -kUp, -kForward}) {
        EXPECT_TRUE(IsNear(LookRotation(direction) * kForward, Normalized(direction)));
    }
    EXPECT_TRUE(IsNear(LookRotation(-kForward) * kUp, kUp));
    // A zero direction gives a rotation that leaves forward where it is.
    EXPECT_TRUE(IsNear(LookRotation(Vec3(0)) * kForward, kForward));
}

TEST(Rotation, TurningTowardsIsLimitedAndStopsAtTheTarget) {
    // From 10 to 300 the short way is 70 degrees backwards, so a step of 30 ends at -20, which is
    // 340.
    EXPECT_TRUE(IsNear(ToEuler(RotateTowards(FromEuler(0, 10, 0), FromEuler(0, 300, 0), 30)), {0, 340, 0}));
    // For vectors the limit is in radians. The result keeps the length of the first vector, not
    // that of the target.
    EXPECT_TRUE(IsNear(RotateTowards(kForward * 2.0f, kRight, 10), kRight * 2.0f));
    // Opposite vectors have no single plane to turn in; here the turn goes about up.
    EXPECT_TRUE(IsNear(RotateTowards(kForward, -kForward, kPi / 2), kRight));
}

TEST(SmoothDamp, IsIndependentOfTheFrameRateAndNeverOvershoots) {
    const auto afterOneSecond = [](int frames) {
        float value = 0, velocity = 0;
        for (int i = 0; i < frames; ++i)
            value = SmoothDamp(value, 10, velocity, 0.5f, 1.0f / static_cast<float>(frames));
        return value;
    };
    // The motion is a critically damped spring with a rate of 2 / 0.5 = 4, so after one second it
    // is at 10 * (1 - 5 * exp(-4)) = 9.084, however many steps are taken.
    EXPECT_NEAR(afterOneSecond(5), 9.084, 1e-3);
    EXPECT_NEAR(afterOneSecond(100), 9.084, 1e-3);

    float velocity = 1000;
    // A step of no time must leave the value alone, even at this speed.
    EXPECT_EQ(SmoothDamp(0, 1, velocity, 0.5f, 0), 0);
    // The speed would carry the value past 1, so it stops there and the velocity is cleared.
    EXPECT_EQ(SmoothDamp(0, 1, velocity, 0.5f, 0.1f), 1);
    EXPECT_EQ(velocity, 0);
}

TEST(Color, ParsesOnlyWholeHexForms) {
    EXPECT_EQ(FormatColor(ParseColor("#ff8000").value()), "#FF8000FF");
    EXPECT_EQ(FormatColor(ParseColor("#01020304").value()), "#01020304");
    // The last text has the right length, but a sign is no hex digit, though common number parsers
    // accept one.
    for (const char* text : {"", "ff8000", "#ff80", "#ff80zz", "#-f8000"}) EXPECT_FALSE(ParseColor(text)) << text;
}

TEST(Curve, InterpolatesBetweenKeysAndHoldsBeyondThem) {
    const Curve lines = Curve::Linear({{0, 1}, {2, 5}, {3, 0}});
    for (Vec2 point : {Vec2(-1, 1), Vec2(0.5f, 2), Vec2(2, 5), Vec2(2.2f, 4), Vec2(9, 0)}) {
        EXPECT_NEAR(lines.Evaluate(point.x), point.y, 1e-5) << point.x;
    }
    const Curve eased{{{0, 0}, {1, 1}}};
    // Keys ease in and out by default: 3 * 0.25² - 2 * 0.25³ = 0.15625.
    EXPECT_NEAR(eased.Evaluate(0.25f), 0.15625, 1e-6);

    const Gradient fade{{{0.5f, kWhite}, {1, kClear}}};
    EXPECT_EQ(fade.Evaluate(0), kWhite);
    EXPECT_EQ(fade.Evaluate(0.75f), kWhite * 0.5f);
}

TEST(Bounds, FollowATransform) {
    const Mat4 matrix = ComposeMatrix({10, 0, 0}, FromEuler(0, 90, 0), Vec3(2));
    const Bounds moved = Bounds::FromCenter({0, 0, 1}, {1, 2, 6}).Transformed(matrix);
    // The centre scales to (0, 0, 2), turns to (2, 0, 0) and moves by 10. The turn also swaps the
    // doubled width and depth.
    EXPECT_TRUE(IsNear(moved.Center(), {12, 0, 0}));
    EXPECT_TRUE(IsNear(moved.Size(), {12, 4, 2}));
}

TEST(RandomGenerator, GivesAFixedStreamAndKeepsToItsRanges) {
    RandomGenerator random(0);
    // Pins the stream itself, so any change to the generator shows here.
    EXPECT_EQ(random.NextBits(), 0xE220A8397B1DCDAF);

    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(random.Range(-1, 2));
        EXPECT_LE(Length(random.InsideUnitSphere()), 1);
    }
    // The upper end is excluded, except that an empty range returns its bound.
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace ironwake
