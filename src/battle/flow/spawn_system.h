#pragma once

#include "engine/scene/component.h"
#include "shared_logic/definitions/enemy_defs.h"

namespace ironwake {

// A place where ships enter the battle. The enemy's points travel with the player's ship, so near and far are
// distances from it.
class SpawnPoint final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("isPlayerPoint", self.IsPlayerPoint);
        field("pointDistanceType", self.PointDistanceType);
    }

    bool IsPlayerPoint = false;
    SpawnPointDistanceType PointDistanceType = SpawnPointDistanceType::Near;

    // Reserved for a ship that is about to appear, or just has.
    bool Taken = false;

    // Orders the points: by distance, then by side, then as the scene lists them.
    int ID() const { return _ID; }

private:
    void Wake() override;
    void OnDestroy() override;

    int _ID = 0;
};

// Chooses among the spawn points of the scene. Each search gives an empty reference when no point qualifies.
namespace SpawnSystem {

// The first free point of this side and distance.
Ref<SpawnPoint> FindFreeSpawnPointDistanceType(bool isPlayer, SpawnPointDistanceType distanceType);

// For an enemy ship: when all points of its distance are taken, the free one that is nearest to any of them.
Ref<SpawnPoint> FindFreeSpawnPointDistanceType(SpawnPointDistanceType distanceType);

// Any free point of this side, at random.
Ref<SpawnPoint> FindFreeSpawnPoint(bool isPlayer);

// Drones fly, so a taken point will do. For the distance Random, so will a point of the other side.
Ref<SpawnPoint> FindFreeSpawnPointForDrone(bool isPlayer, SpawnPointDistanceType distanceType);

void UnTakeAllSpawnPoitns();

}  // namespace SpawnSystem

}  // namespace ironwake
