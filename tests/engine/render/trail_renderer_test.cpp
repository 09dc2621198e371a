/*
 * Checks how far a trail stretches as its object moves, rests, is cleared or is switched back on,
 * reading its ends from the bounds with the width set to 0.
 */
#include "engine/render/ribbons/trail_renderer.h"

#include "support/engine_test.h"

namespace ironwake {
namespace {

using Trails = EngineTest;

TEST_F(Trails, ATrailReachesBackAsFarAsItsTimeAndThenDrawsIn) {
    const auto trail = Spawn<TrailRenderer>();
    trail->WidthMultiplier = 0;
    trail->MinVertexDistance = 4;
    for (int frame = 1; frame <= 600; ++frame) {
        trail->Object().SetPosition({frame, 0, 0});
        RunFrames(1);
    }
    // One unit a frame at 30 frames a second leaves one second of trail: 600 - 30 = 570. Half a
    // second at rest takes off 15 more, hence 585 below.
    EXPECT_NEAR(trail->WorldBounds().Min.x, 570, 0.01);
    EXPECT_EQ(trail->WorldBounds().Max.x, 600);

    RunFor(0.5);
    EXPECT_NEAR(trail->WorldBounds().Min.x, 585, 0.01);
    RunFor(0.6);
    EXPECT_EQ(trail->WorldBounds().Size().x, 0);
}

TEST_F(Trails, AReusedTrailDoesNotStreakBackToWhereItWas) {
    const auto trail = Spawn<TrailRenderer>();
    trail->WidthMultiplier = 0;
    RunFrames(2);
    trail->Object().SetPosition({100, 0, 0});
    // Clear restarts the trail at the object's present place, so the move to 100 has to come
    // before it.
    trail->Clear();
    trail->Object().SetPosition({103, 0, 0});
    RunFrames(1);
    EXPECT_EQ(trail->WorldBounds().Min.x, 100);

    trail->Object().SetActive(false);
    trail->Object().SetPosition({-50, 0, 0});
    trail->Object().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(trail->WorldBounds().Max.x, -50);
}

}  // namespace
}  // namespace ironwake
