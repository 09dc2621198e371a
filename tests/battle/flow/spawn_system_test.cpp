/*
 * Checks which spawn point is handed out when several are free, taken, destroyed or on the wrong
 * side. Points are laid along one axis, so that the x given to Place decides how near they are to
 * one another, and the tests mark them as taken themselves.
 */
#include "battle/flow/spawn_system.h"

#include "support/engine_test.h"

namespace ironwake {
namespace {

using enum SpawnPointDistanceType;

Ref<SpawnPoint> Place(float x, SpawnPointDistanceType distance, bool isPlayer = false) {
    const Ref<SceneObject> object = SceneObject::Create("Point");
    // Kept inactive until its fields are set, so that the point is complete when it is switched
    // on.
    object->SetActive(false);
    object->SetPosition({x, 0, 0});
    const Ref<SpawnPoint> point = object->AddComponent<SpawnPoint>();
    point->PointDistanceType = distance;
    point->IsPlayerPoint = isPlayer;
    object->SetActive(true);
    return point;
}

using SpawnSystemTest = EngineTest;

TEST_F(SpawnSystemTest, AShipTakesTheNearestFreePointWhenItsOwnKindIsTaken) {
    Place(34, Middle, true);
    Place(500, Far);
    // Its own kind goes first, then the nearest of the others: 45 is 10 away from the point at 35,
    // and 20 is 15 away. The player's point is passed over, and the one at 500 is not offered even
    // when nothing else is free.
    const Ref<SpawnPoint> inOrder[] = {Place(35, Middle), Place(36, Middle), Place(45, Far), Place(20, Near)};
    for (const Ref<SpawnPoint>& expected : inOrder) {
        EXPECT_EQ(SpawnSystem::FindFreeSpawnPointDistanceType(Middle), expected);
        expected->Taken = true;
    }
    EXPECT_FALSE(SpawnSystem::FindFreeSpawnPointDistanceType(Middle));
    // A drone, unlike a ship, gets a point of its kind even though it is taken.
    EXPECT_EQ(SpawnSystem::FindFreeSpawnPointForDrone(false, Middle), inOrder[0]);

    SpawnSystem::UnTakeAllSpawnPoitns();
    inOrder[0]->Object().DestroyImmediate();
    EXPECT_EQ(SpawnSystem::FindFreeSpawnPointDistanceType(Middle), inOrder[1]);
}

TEST_F(SpawnSystemTest, ARandomPointIsFreeAndOfTheRightSide) {
    EXPECT_FALSE(SpawnSystem::FindFreeSpawnPointForDrone(false, SpawnPointDistanceType::Random));
    Place(0, Near, true);
    Place(1, Near)->Taken = true;
    EXPECT_FALSE(SpawnSystem::FindFreeSpawnPoint(false));

    const Ref<SpawnPoint> free = Place(2, Far);
    // Repeated, since a single random pick could be right by chance.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(SpawnSystem::FindFreeSpawnPoint(false), free);
}

}  // namespace
}  // namespace ironwake
