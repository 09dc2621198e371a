/*
 * Measures physics and navigation on a small made-up sea: a step with twenty turning ships, a ray
 * cast among them, the building of a navigation mesh and a path search on it. Drum supplies the
 * hulls for both sides. Islets become colliders in AddFleet and obstacles in the NavMesh, so both
 * work on the same four shapes.
 */
#include <benchmark/benchmark.h>

#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "support/empty_game.h"

namespace ironwake {
namespace {

// An upright drum of 32 corners, about as many as a ship's or an islet's hull has.
std::vector<Vec3> Drum(Vec3 extents, Vec3 center = Vec3(0)) {
    // Corners come in pairs, bottom then top, at 16 angles 22.5 degrees apart: i = 4 is the bottom
    // corner at 45 degrees, i = 5 the top one. The extents are half sizes, so {1, 1, 5} gives a
    // hull 2 wide, 2 high and 10 long.
    std::vector<Vec3> points;
    for (int i = 0; i < 32; ++i) {
        const Vec3 corner = FromEuler(0, 22.5f * static_cast<float>(i / 2), 0) * Vec3(0, i % 2 ? 1 : -1, 1);
        points.push_back(center + extents * corner);
    }
    return points;
}

std::vector<std::vector<Vec3>> Islets() {
    std::vector<std::vector<Vec3>> islets;
    for (Vec2 place : {Vec2(70, 70), Vec2(-70, 70), Vec2(70, -70), Vec2(-70, -70)}) {
        islets.push_back(Drum({15, 10, 15}, FromXZ(place)));
    }
    return islets;
}

// Twenty ships that turn on the spot, close enough to rub against each other, between four islets.
void AddFleet() {
    for (const auto& islet : Islets()) SceneObject::Create("Islet")->AddComponent<MeshCollider>(islet);
    for (int i = 0; i < 20; ++i) {
        const Ref<SceneObject> ship = SceneObject::Create("Ship");
        // Integer division lays the ships out in four rows of five, ten units apart: ship 0 lies
        // at (-20, 0, -20), ship 19 at (20, 0, 10). A hull reaches 5 units from its centre, so
        // neighbours can just meet tip to tip.
        ship->SetPosition(Vec3(i % 5 - 2, 0, i / 5 - 2) * 10.0f);
        SceneObject::Create("Hull", ship)->AddComponent<MeshCollider>(Drum({1, 1, 5}));
        const Ref<RigidBody> body = ship->AddComponent<RigidBody>();
        body->UseGravity = false;
        body->AngularDrag = 0;
        // Frozen in place but free to turn, the ships cannot push each other apart, and the
        // crowding lasts however many steps are run.
        body->FreezePosition = kAllAxes;
        body->AngularVelocity = kUp * Random::Range(-0.5f, 0.5f);
    }
}

void PhysicsStepOf20Ships(benchmark::State& state) {
    EmptyGame game;
    App().TargetFrameRate = 50;
    AddFleet();
    for (auto _ : state) App().RunFrame();
}
BENCHMARK(PhysicsStepOf20Ships)->Unit(benchmark::kMicrosecond);

void ShellRayAmong20Ships(benchmark::State& state) {
    EmptyGame game;
    AddFleet();
    for (auto _ : state) {
        // Starts within 40 units of the middle, at a height inside the hulls, which reach from -1
        // to 1. Drawing the random ray is part of the timed work.
        const Ray ray{FromXZ(Random::InsideUnitCircle() * 40.0f, 0.5f), Random::OnUnitSphere()};
        benchmark::DoNotOptimize(Physics::Raycast(ray, 3));
    }
}
BENCHMARK(ShellRayAmong20Ships)->Unit(benchmark::kMicrosecond);

void ChartTheSea(benchmark::State& state) {
    // Each pass makes the islets' corners anew, builds the mesh and throws it away. The area
    // reaches from -200 to 200 on both axes.
    for (auto _ : state) NavMesh({.Area = Rect::FromCenter(Vec2(0), Vec2(400))}, Islets());
}
BENCHMARK(ChartTheSea)->Unit(benchmark::kMillisecond);

void PathPastIslets(benchmark::State& state) {
    const NavMesh chart({.Area = Rect::FromCenter(Vec2(0), Vec2(400))}, Islets());
    // The straight line between these corners runs through the centres of the islets at (-70, -70)
    // and (70, 70), so the search has to find a way around both.
    for (auto _ : state) benchmark::DoNotOptimize(chart.CalculatePath({-120, 0, -120}, {120, 0, 120}));
}
BENCHMARK(PathPastIslets)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ironwake
