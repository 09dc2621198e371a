/*
 * Keeps a sorted registry of the scene's spawn points and answers searches over it. Points enter
 * the global list when they wake and leave it when they are destroyed. Each search filters a copy
 * of that list, so its candidates stay in id order. The searches read Taken but do not set it:
 * until a found point is marked, the next call may return it again.
 */
#include "battle/flow/spawn_system.h"

#include <algorithm>

#include "base/globals.h"
#include "engine/assets/component_type.h"
#include "engine/math/random.h"

namespace ironwake {
namespace {

constexpr int kIdsPerSide = 100;
constexpr int kIdsPerDistance = 1000;
constexpr float kFarthestSubstitute = 200;

using Points = std::vector<Ref<SpawnPoint>>;

// In the order of their ids.
struct SpawnPoints {
    Points All;
};

Points PointsWhere(auto isWanted) {
    Points points = Global<SpawnPoints>().All;
    // Erases from the copy, so the registry itself keeps its points.
    std::erase_if(points, [&](Ref<SpawnPoint> point) { return !isWanted(*point); });
    return points;
}

Points FreePoints(bool isPlayer) {
    return PointsWhere([&](const SpawnPoint& point) { return !point.Taken && point.IsPlayerPoint == isPlayer; });
}

Points PointsAt(SpawnPointDistanceType distanceType) {
    return PointsWhere([&](const SpawnPoint& point) { return point.PointDistanceType == distanceType; });
}

Ref<SpawnPoint> AnyOf(const Points& points) {
    return points.empty() ? nullptr : points[Random::Range(0, static_cast<int>(points.size()))];
}

}  // namespace

REGISTER_COMPONENT(SpawnPoint);

void SpawnPoint::Wake() {
    const int side = IsPlayerPoint ? 1 : 2;
    // For example, distance value 1, the enemy's side and sibling index 2 give 1000 + 200 + 2 =
    // 1202. Sibling indices must stay below 100, or the ids of one side run into those of the
    // next.
    _ID = static_cast<int>(PointDistanceType) * kIdsPerDistance + side * kIdsPerSide + Object().SiblingIndex();

    Points& points = Global<SpawnPoints>().All;
    // Inserting at the upper bound keeps the list sorted whatever the order in which points wake,
    // and puts equal ids in order of arrival.
    points.insert(std::ranges::upper_bound(points, _ID, {}, &SpawnPoint::ID), this);
}

void SpawnPoint::OnDestroy() {
    // The registry may not exist at this moment, and then there is nothing to leave.
    if (SpawnPoints* points = ExistingGlobal<SpawnPoints>()) std::erase(points->All, Ref(this));
}

namespace SpawnSystem {

Ref<SpawnPoint> FindFreeSpawnPointDistanceType(bool isPlayer, SpawnPointDistanceType distanceType) {
    for (const Ref<SpawnPoint>& point : FreePoints(isPlayer)) {
        if (point->PointDistanceType == distanceType) return point;
    }
    return nullptr;
}

Ref<SpawnPoint> FindFreeSpawnPointDistanceType(SpawnPointDistanceType distanceType) {
    if (const Ref<SpawnPoint> point = FindFreeSpawnPointDistanceType(false, distanceType)) return point;

    const Points substitutes = FreePoints(false);
    Ref<SpawnPoint> nearest;
    // Doubles as the limit: with the strict comparison below, a substitute 200 or more away is not
    // accepted. Candidates at 250, 120 and 90 give the one at 90.
    float leastDistance = kFarthestSubstitute;
    // Taken points count here too, since they only mark the places to measure from.
    for (const Ref<SpawnPoint>& wanted : PointsAt(distanceType)) {
        for (const Ref<SpawnPoint>& substitute : substitutes) {
            const float distance = Distance(wanted->Object().Position(), substitute->Object().Position());
            if (distance >= leastDistance) continue;
            leastDistance = distance;
            nearest = substitute;
        }
    }
    return nearest;
}

Ref<SpawnPoint> FindFreeSpawnPoint(bool isPlayer) {
    return AnyOf(FreePoints(isPlayer));
}

Ref<SpawnPoint> FindFreeSpawnPointForDrone(bool isPlayer, SpawnPointDistanceType distanceType) {
    if (distanceType == SpawnPointDistanceType::Random) return AnyOf(Global<SpawnPoints>().All);

    for (const Ref<SpawnPoint>& point : PointsAt(distanceType)) {
        if (point->IsPlayerPoint == isPlayer) return point;
    }
    return nullptr;
}

void UnTakeAllSpawnPoitns() {
    for (const Ref<SpawnPoint>& point : Global<SpawnPoints>().All) point->Taken = false;
}

}  // namespace SpawnSystem

}  // namespace ironwake
