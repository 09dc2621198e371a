/*
 * Matches the drones in the air to the purchases in the player's unit states. SpawnUnits compares
 * the bought number with the commissioned one and launches the difference, at the start and on
 * each change of the count. A drone that is destroyed comes back through a timed routine that
 * calls SpawnDrone directly, leaving the commissioned number as it was. A reset stops the timers,
 * forgets the numbers and removes the drones.
 */
#include "battle/drones/ship_drones_manager.h"

#include "battle/drones/drone_controller.h"
#include "battle/player/player_units_state.h"
#include "battle/player/skills_managers.h"
#include "battle/ships/ship_controller.h"
#include "engine/math/random.h"
#include "foundation/core/collections/list_search.h"
#include "foundation/resources/caches.h"
#include "foundation/resources/layers_and_tags.h"
#include "shared_logic/definitions/ship_defs.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/temporary_upgrades_module.h"

namespace ironwake {
namespace {

constexpr float kRespawnSeconds = 10;

Vec3 LaunchOffset() {
    constexpr float kRadius = 5;
    constexpr float kLowest = 3;
    const Vec3 offset = Random::InsideUnitSphere() * kRadius;
    // Only the height is clamped, so a drone never starts level with the ship or below it: (2, -4,
    // 1) becomes (2, 3, 1).
    return WithY(offset, Clamp(offset.y, kLowest, kRadius));
}

}  // namespace

void ShipDronesManager::Wake() {
    _shipController = GetComponent<ShipController>();
    SpawnUnits();
}

void ShipDronesManager::OnEnable() {
    WhileEnabled(_playerUnits->OnUnitParammeterChanged, &ShipDronesManager::OnChanged);
    WhileEnabled(_playerUnits->OnStateResetted, &ShipDronesManager::OnStateResetted);
}

// Launches whatever has been bought and not yet launched: one purchase may be of several drones.
void ShipDronesManager::SpawnUnits() {
    for (const UnitState& unit : _playerUnits->UnitStates) {
        const int bought = BoughtCount(unit);
        // The reference writes through to the map, where a new kind begins at 0. With 3 bought and
        // 1 commissioned, two are launched; a lower purchase launches none and recalls none. The
        // count rises after each launch, so one that throws is not counted.
        for (int& count = _commissioned[unit.Entity]; count < bought; ++count) SpawnDrone(unit.Entity);
    }
}

int ShipDronesManager::BoughtCount(const UnitState& unit) const {
    const auto* upgrade = FindBy(unit.Upgrades, &UnitUpgradeState::Parammeter, Constants::UpgradeParammeteres::Count);
    // No upgrade or level 0 means no drones; a fractional value is cut down, 2.9 to 2.
    return upgrade && upgrade->Level != 0 ? static_cast<int>(_upgradesModule->GetCurrentValue(upgrade->Id)) : 0;
}

void ShipDronesManager::SpawnDrone(const std::string& droneModel) {
    const UnitsDef* def = _calculator->GetUnitDef(droneModel);
    if (!def) throw std::out_of_range("No drone is called " + droneModel);

    const Ref<DroneController> original = Caches::Drones().Get(def->TemplateName)->GetComponent<DroneController>();
    const Ref<DroneController> drone = Instantiate(original, Object().Position() + LaunchOffset(), Quat());
    drone->UsePlayerModel(_shipController);
    drone->Object().Tag = LayersAndTags::Names::Friendly;
    if (const auto skills = SkillManagerFactory::AddSkillsManager(drone->Object(), droneModel)) skills->SetOwner(drone);

    // Entries whose drone no longer exists are dropped only here, so between launches the list may
    // hold empty references, and the loops over it must test for them.
    std::erase_if(_activeDrones, [](const Launched& launched) { return !launched.Drone; });
    _activeDrones.push_back({drone, Listen(drone->OnDestroyed, [this, drone] { OnDroneDestroyed(drone); })});
}

void ShipDronesManager::OnDroneDestroyed(Ref<DroneController> drone) {
    // Only the watch is dropped. The entry stays so that a reset can still remove the falling
    // drone, while OnChanged passes it over.
    FindBy(_activeDrones, &Launched::Drone, drone)->Watch.Reset();
    StartRoutine(RespawnDroneRoutine(drone->Model.ModelId, kRespawnSeconds));
}

// The model name is taken by value because the routine outlives the call, and a reference could
// dangle by the time the wait ends.
Routine ShipDronesManager::RespawnDroneRoutine(std::string droneModel, float delay) {
    co_await Seconds(delay);
    SpawnDrone(droneModel);
}

void ShipDronesManager::OnChanged(const std::string& entity, const std::string& parammeter) {
    if (parammeter == Constants::UpgradeParammeteres::Count) return SpawnUnits();
    if (parammeter != Constants::UpgradeParammeteres::Power) return;

    for (const auto& [drone, watch] : _activeDrones) {
        if (watch && drone && drone->Model.ModelId == entity) drone->UsePlayerModel(_shipController);
    }
}

void ShipDronesManager::OnStateResetted() {
    // The timers go first, or a replacement could still be launched after the reset.
    StopAllRoutines();
    _commissioned.clear();
    // The member list is already empty while the old entries are walked.
    for (const Launched& launched : std::exchange(_activeDrones, {})) {
        if (launched.Drone) launched.Drone->Object().Destroy();
    }
}

}  // namespace ironwake
