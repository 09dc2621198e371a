#pragma once

#include "battle/ai/auto_pilot_controller.h"
#include "battle/ships/ship_constructor.h"
#include "battle/ships/ship_movement.h"
#include "engine/assets/templates.h"
#include "support/battle_test.h"

namespace ironwake {

// A test in the real battle scene with no enemies in it, and the player's ship lying still out of the way.
class CalmSeaTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        HoldWaves();
        Player().Model.AutoPilotController->DestroyComponentImmediate();
        Player().Model.MovementController->SetThrottle(0);
        Player().Model.MovementController->SetRudder(0);
        Player().Object().SetPosition({85, 0, -40});
    }

    // A live ship without a commander, heading along +z.
    static Ref<ShipController> LaunchShip(const std::string& modelId, Vec3 position = Vec3(0), float scale = 1) {
        const Ref<ShipController> ship = Instantiate(ShipConstructor::Construct(modelId), position, Quat());
        ship->Model.Build(modelId, ship->Object(), Guid::NewGuid());
        ship->Object().SetLocalScale(Vec3(scale));
        ship->SetHealthInfo({.Health = 100}, true);
        return ship;
    }
};

}  // namespace ironwake
