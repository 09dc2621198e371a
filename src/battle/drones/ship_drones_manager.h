#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class CalculatorModule;
class DroneController;
class PlayerUnitsState;
class ShipController;
class TemporaryUpgradesModule;
struct UnitState;

// The drone deck of the player's ship. It launches the drones that the player has bought, replaces those that are
// shot down, and takes them all away with the upgrades or with the ship.
class ShipDronesManager final : public Component {
public:
    // Such as "LaserDrone".
    void SpawnDrone(const std::string& droneModel);

private:
    // A drone that has gone down with its owner is no longer watched, but stays listed while it is in the air.
    struct Launched {
        Ref<DroneController> Drone;
        Subscription Watch;
    };

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override { OnStateResetted(); }

    void SpawnUnits();
    int BoughtCount(const UnitState& unit) const;
    void OnDroneDestroyed(Ref<DroneController> drone);
    Routine RespawnDroneRoutine(std::string droneModel, float delay);
    void OnChanged(const std::string& entity, const std::string& parammeter);
    void OnStateResetted();

    Injected<TemporaryUpgradesModule> _upgradesModule;
    Injected<PlayerUnitsState> _playerUnits;
    Injected<CalculatorModule> _calculator;
    Ref<ShipController> _shipController;
    std::vector<Launched> _activeDrones;

    // Of each kind, with those that wait to be replaced.
    std::map<std::string, int> _commissioned;
};

}  // namespace ironwake
