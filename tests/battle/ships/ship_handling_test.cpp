/*
 * Sails ships on a calm sea and checks how they float, gather way, steer, right themselves, flood
 * and stay inside the map. The tests launch ships through the fixture, step the simulation with
 * RunFor or RunFrames, and then read the pose and the movement state. Orders go in through
 * ShipMovement and take effect only as time runs, so a reading right after an order shows the old
 * state. The last test steps no time: it places the player and questions MapBounds directly.
 */
#include "battle/ships/buoyancy_controller.h"
#include "battle/ships/buoyancy_sensor.h"
#include "battle/ships/ship_movement.h"
#include "battle/stage/map_bounds.h"
#include "engine/assets/resources.h"
#include "engine/math/rotation.h"
#include "engine/physics/rigid_body.h"
#include "support/calm_sea_test.h"

namespace ironwake {
namespace {

using ShipHandling = CalmSeaTest;

// Zero degrees is upright and 180 is keel up; the heading does not count.
float Tilt(const ShipController& ship) {
    return Angle(ship.Object().Up(), kUp);
}

TEST_F(ShipHandling, EveryShipSettlesOnItsWaterline) {
    std::vector<Ref<ShipController>> fleet;
    for (const std::string& path : Resources::List("Models/Ships", ".glb")) {
        if (!path.ends_with("_LOD2")) continue;
        // "Models/Ships/ship_leviathan_LOD2" yields "ship_leviathan". Without a slash, npos + 1
        // wraps to 0 and the name starts at the beginning.
        const size_t start = path.rfind('/') + 1;
        const std::string modelId = path.substr(start, path.rfind('_') - start);
        fleet.push_back(LaunchShip(modelId, {6.0f * fleet.size() - 40, 1, 0}));
        // Starting one unit high and heeled by 30 degrees, a ship passes only if its buoyancy
        // really settles it.
        fleet.back()->Object().SetRotation(FromEuler(5, 0, 30));
    }
    // With an empty listing the checks below would pass without testing a ship.
    ASSERT_GE(fleet.size(), 14u);

    RunFor(5);
    for (const Ref<ShipController>& ship : fleet) {
        EXPECT_FALSE(ship->Model.BuoyancyController->IsOptedOut());
        EXPECT_NEAR(ship->Object().Position().y, 0, 0.02f) << ship->Model.ModelId;
        EXPECT_LT(Tilt(*ship), 1) << ship->Model.ModelId;
    }
}

TEST_F(ShipHandling, ShipsOfEverySizeReachTheirSpeedAndTurnWithoutCapsizing) {
    const struct {
        std::string ModelId;
        float Scale;
        // Written into IsLocalPlayer: the local player's ship must keep its buoyancy probes, while
        // others must have opted out once under way.
        bool StaysOnProbes;
        float LeastTurn;
    } cases[] = {{"ship_leviathan", 1, true, 90},
                 {"enemy_patrol", 1, false, 150},
                 {"boss_citadel", 6, false, 60},
                 {"boss_citadel", 6, true, 15}};
    for (const auto& [modelId, scale, staysOnProbes, leastTurn] : cases) {
        SCOPED_TRACE(modelId);
        const Ref<ShipController> ship = LaunchShip(modelId, {-10, 0, -60}, scale);
        ship->IsLocalPlayer = staysOnProbes;
        ShipMovement& movement = *ship->Model.MovementController;

        movement.SetThrottle(2);
        RunFor(22);
        EXPECT_NEAR(movement.Speed() / movement.MaxVelocity, 0.97f, 0.03f);
        EXPECT_EQ(ship->Model.BuoyancyController->IsOptedOut(), !staysOnProbes);

        movement.SetRudder(1);
        RunFor(14);
        EXPECT_GT(ToEuler(ship->Object().Rotation()).y, leastTurn);
        EXPECT_GT(movement.Rigidbody().AngularVelocity.y, 0);
        EXPECT_LT(Tilt(*ship), 4);
        // The next case launches at the same spot, so this ship must be gone at once.
        ship->Object().DestroyImmediate();
    }
}

TEST_F(ShipHandling, TheRudderAloneGetsAShipGoingAndADeadShipTakesNoOrders) {
    const Ref<ShipController> ship = LaunchShip("ship_constellation");
    ship->IsLocalPlayer = true;
    ShipMovement& movement = *ship->Model.MovementController;
    movement.RudderAngleSpeed = 15;

    movement.SetRudder(1);
    RunFor(5);
    // No throttle was ordered: turning the rudder on a resting ship sets it to 0.5.
    EXPECT_EQ(movement.Throttle, 0.5f);
    EXPECT_EQ(movement.RudderPosition(), 1);

    movement.SetRudder(-1);
    RunFor(2);
    // Two seconds at 15 degrees per second move the rudder by 30 degrees. With 32.5 degrees as
    // full rudder, that leaves 2.5 / 32.5 = 5 / 65 on the old side.
    EXPECT_NEAR(movement.RudderPosition(), 5.0f / 65, 0.02f);

    ship->SetHealth(0);
    movement.SetThrottle(1);
    const float speed = movement.Speed();
    RunFor(2);
    EXPECT_EQ(movement.Throttle, 0.5f);
    EXPECT_LT(movement.Speed(), speed);
}

TEST_F(ShipHandling, ACapsizedShipIsRightedAfterFourSeconds) {
    for (const float scale : {1.0f, 6.0f}) {
        const Ref<ShipController> ship = LaunchShip("boss_dreadnought", Vec3(0), scale);
        ship->Object().SetRotation(FromEuler(0, 40, 180));
        // 3.8 seconds fall just short of the four-second limit, and 0.4 more pass it. Righting
        // must remove the roll but keep the heading of 40.
        RunFor(3.8);
        EXPECT_GT(Tilt(*ship), 90);
        RunFor(0.4);
        EXPECT_LT(Angle(ship->Object().Rotation(), FromEuler(0, 40, 0)), 2);
        ship->Object().DestroyImmediate();
    }
}

TEST_F(ShipHandling, AFloodedShipLosesItsLift) {
    const Ref<ShipController> ship = LaunchShip("enemy_frigate");
    for (const auto& sensor : ship->Object().GetComponentsInChildren<BuoyancySensor>()) sensor->Integrity = 0.3f;
    RunFor(5);
    EXPECT_LT(ship->Object().Position().y, -1);
}

TEST_F(ShipHandling, AShipOverTheBorderIsPutBackOnIt) {
    const float edge = MapBounds::Instance()->Offsets;
    // Only x lies outside, so z must still be 30 afterwards.
    const Ref<ShipController> ship = LaunchShip("enemy_patrol", {edge + 7, 0, 30});
    RunFrames(3);
    EXPECT_LT(Distance(ship->Object().Position(), Vec3(edge, 0, 30)), 0.05f);
}

TEST_F(ShipHandling, EnemiesTakeTheirPlacesToPortOfThePlayer) {
    const MapBounds& bounds = *MapBounds::Instance();
    // The player now faces +x, with port towards +z. The first point is ahead and to port, the
    // second to starboard, and the third to port but only 10 units off.
    Player().Object().SetPose({10, 0, 0}, FromEuler(0, 90, 0));
    EXPECT_TRUE(bounds.CheckPositionInBoundsPlayer({50, 9, 30}));
    EXPECT_FALSE(bounds.CheckPositionInBoundsPlayer({10, 0, -30}));
    EXPECT_FALSE(bounds.CheckPositionInBoundsPlayer({10, 0, 10}));

    // Letters count along x and numbers along z from this corner. Positions beyond the grid are
    // clamped to its outer sectors, A0 and Z0 here.
    const Vec3 corner = bounds.Bounds()[2];
    EXPECT_EQ(bounds.GetSectorName(corner + Vec3(43, 0, 85)), "B2");
    EXPECT_EQ(bounds.GetSectorName(corner + Vec3(-5, 0, -5)), "A0");
    EXPECT_EQ(bounds.GetSectorName(corner + Vec3(5000, 0, 0)), "Z0");
}

}  // namespace
}  // namespace ironwake
