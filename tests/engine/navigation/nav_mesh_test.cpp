/*
 * Builds navigation meshes from islands given as point clouds and checks the paths and nearest
 * points found on the remaining water. The charted area is a square reaching 100 units from the
 * origin each way, and paths keep the agent's radius of 4 away from land. A query that finds
 * nothing gives a result that tests as false.
 */
#include "engine/navigation/nav_mesh.h"

#include <gtest/gtest.h>

#include "support/vector_matchers.h"

namespace ironwake {
namespace {

// With a peak, and its corners in no useful order.
std::vector<Vec3> Island(Vec2 min, Vec2 max) {
    return {FromXZ(max, -2), FromXZ(min, -2), FromXZ((min + max) / 2.0f, 9), {min.x, -2, max.y}, {max.x, -2, min.y}};
}

NavMesh Chart(const std::vector<std::vector<Vec3>>& islands) {
    return NavMesh({.Area = {Vec2(-100), Vec2(100)}, .AgentRadius = 4}, islands);
}

TEST(NavMesh, APathRoundsAnIsland) {
    const NavMeshPath path = Chart({Island(Vec2(-20), Vec2(20))}).CalculatePath({-60, 0.3f, 2}, {60, -0.2f, 2});
    ASSERT_EQ(path.Status, NavMeshPathStatus::Complete);
    // Corners lie at height 0, whatever height was asked for.
    EXPECT_TRUE(IsNear(path.Corners.front(), {-60, 0, 2}));
    EXPECT_TRUE(IsNear(path.Corners.back(), {60, 0, 2}));

    float length = 0;
    for (size_t leg = 1; leg < path.Corners.size(); ++leg) {
        length += Distance(path.Corners[leg - 1], path.Corners[leg]);
        // Samples each leg, since two good corners may still have land between them. The bound of
        // 2 is looser than the agent's radius of 4.
        for (float t = 0; t <= 1; t += 0.02f) {
            const Vec2 point = ToXZ(Lerp(path.Corners[leg - 1], path.Corners[leg], t));
            EXPECT_GT(Length(glm::max(glm::abs(point) - 20.0f, 0.0f)), 2);
        }
    }
    // Passing the island's corners at z = 24 takes about 131 units, so 140 rules out long detours.
    EXPECT_LT(length, 140);
}

TEST(NavMesh, OpenWaterIsCrossedInOneLeg) {
    EXPECT_EQ(Chart({}).CalculatePath({-60, 0, -70}, {80, 0, 15}).Corners.size(), 2);
}

TEST(NavMesh, APointOnLandHasNoPathButHasNearestWater) {
    const NavMesh mesh = Chart({Island(Vec2(-20), Vec2(20))});
    const Vec3 start(-60, 0, 0), ashore(10, 0, 0);
    EXPECT_FALSE(mesh.CalculatePath(start, ashore));
    EXPECT_FALSE(mesh.CalculatePath(ashore, start));
    // The nearest point open to the agent is at 20 + 4 = 24, 14 units away: too far for a reach of
    // 10 but not for 30.
    EXPECT_FALSE(mesh.SamplePosition(ashore, 10));

    const Vec3 water = mesh.SamplePosition(ashore, 30).value();
    EXPECT_TRUE(IsNear(water, {24, 0, 0}, 1.5f));
    EXPECT_EQ(mesh.CalculatePath(start, water).Status, NavMeshPathStatus::Complete);
}

TEST(NavMesh, AWallGivesAPartialPathAndAllLandGivesNone) {
    // The wall runs past both edges of the area, so there is no way round. The path ends before
    // it, at -5 - 4 = -9.
    const NavMeshPath path = Chart({Island({-5, -200}, {5, 200})}).CalculatePath({-60, 0, 0}, {60, 0, 0});
    ASSERT_EQ(path.Status, NavMeshPathStatus::Partial);
    EXPECT_TRUE(IsNear(path.Corners.back(), {-9, 0, 0}, 1.5f));

    EXPECT_FALSE(Chart({Island(Vec2(-200), Vec2(200))}).SamplePosition(Vec3(0), 500));
}

}  // namespace
}  // namespace ironwake
