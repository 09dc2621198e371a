/*
 * Asks for the same path across the origin while a navigation surface and an obstacle come and go.
 * No frame is run in between, so each change must reach the next query by itself. The number of
 * corners tells the cases apart: none without a path, two for a straight line, more for a detour.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/assets/templates.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace ironwake {
namespace {

using NavMeshSurfaceTest = EngineTest;

TEST_F(NavMeshSurfaceTest, TheChartFollowsTheObstaclesOfItsLayers) {
    const auto corners = [] { return Navigation::CalculatePath({-40, 0, 0}, {40, 0, 0}).Corners.size(); };
    EXPECT_EQ(corners(), 0);

    Assets.Write("Sea.json", R"({"NavMeshSurface": {"size": [120, 120], "obstacleLayers": ["NavigationObstacle"]}})");
    Instantiate(RequireTemplate("Sea"));
    const Ref<SceneObject> island = SceneObject::Create("Island");
    // Still on the default layer, the sphere is no obstacle.
    island->AddComponent<SphereCollider>(10.0f);
    EXPECT_EQ(corners(), 2);

    island->Layer = LayerNamed("NavigationObstacle");
    EXPECT_GT(corners(), 2);
    // A radius of 10 around z = 30 leaves the line along z = 0 free.
    island->SetPosition({0, 0, 30});
    EXPECT_EQ(corners(), 2);
}

}  // namespace
}  // namespace ironwake
