/*
 * Keeps a navigation chart up to date with the scene and answers course questions from it. A
 * question goes to the surface enabled last, which compares its obstacles with those it last
 * charted and redraws only on a difference. The cost of a redraw therefore falls on the first
 * question after a change.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <ranges>

#include "engine/assets/component_type.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace ironwake {
namespace {

struct CurrentSurface {
    Ref<NavMeshSurface> Surface;
};

// Null once the current surface is disabled or gone; an earlier one that is still enabled does not
// step in.
const NavMesh* CurrentChart() {
    const Ref<NavMeshSurface> surface = Global<CurrentSurface>().Surface;
    return surface && surface->IsActiveAndEnabled() ? &surface->Chart() : nullptr;
}

// Points of the world whose outline, seen from above, is the collider's.
std::vector<Vec3> Footprint(const Collider& collider) {
    constexpr int kRoundingSides = 12;
    const Hull hull = collider.LocalHull().Transformed(collider.Object().LocalToWorld());
    if (hull.Radius == 0) return hull.Points;

    std::vector<Vec3> points;
    // Replaces each point of a rounded hull by a level ring around it. The twelve-sided ring falls
    // short of the true circle by at most 3.4% of the radius, or 0.34 for a radius of 10.
    for (int side = 0; side < kRoundingSides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / kRoundingSides;
        for (Vec3 point : hull.Points)
            points.push_back(point + hull.Radius * Vec3(std::cos(angle), 0, std::sin(angle)));
    }
    return points;
}

}  // namespace

REGISTER_COMPONENT(NavMeshSurface);

void NavMeshSurface::OnEnable() {
    Global<CurrentSurface>().Surface = this;
}

const NavMesh& NavMeshSurface::Chart() {
    // A lazy view, filtered afresh on each pass. Colliders that belong to a rigid body are left
    // out, while query-only ones count.
    auto obstacles = Global<PhysicsWorld>().Colliders | std::views::filter([this](const Collider* collider) {
                         return _obstacleLayers.Contains(collider->Object().Layer) && !collider->AttachedBody();
                     });
    const auto stamp = [](const Collider* collider) {
        return ObstacleStamp(collider->Id(), collider->Object().PoseVersion());
    };
    // Ids and pose versions must match in order, so an added, removed or moved obstacle forces a
    // redraw. The surface's own position and settings are not compared.
    if (_chart && std::ranges::equal(obstacles, _charted, {}, stamp)) return *_chart;

    std::vector<std::vector<Vec3>> footprints;
    _charted.clear();
    for (const Collider* obstacle : obstacles) {
        footprints.push_back(Footprint(*obstacle));
        _charted.push_back(stamp(obstacle));
    }
    const Rect area = Rect::FromCenter(ToXZ(Object().Position()), _size);
    // If building throws, no chart is left behind, so the next call tries again.
    return _chart.emplace(NavMeshSettings{area, _agentRadius, _cellSize}, footprints);
}

NavMeshPath Navigation::CalculatePath(Vec3 start, Vec3 goal) {
    const NavMesh* chart = CurrentChart();
    return chart ? chart->CalculatePath(start, goal) : NavMeshPath();
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 source, float maxDistance) {
    const NavMesh* chart = CurrentChart();
    return chart ? chart->SamplePosition(source, maxDistance) : std::nullopt;
}

}  // namespace ironwake
