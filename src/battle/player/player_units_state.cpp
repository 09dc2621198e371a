/*
 * Mirrors the levels of drone upgrades from the upgrades module into UnitStates, one entry for
 * each entity with its parameters inside. Build fills the list at wake without raising an event.
 * After that OnUpgraded changes one level and tells listeners which parameter moved, and a reset
 * empties the list and fills it again.
 */
#include "battle/player/player_units_state.h"

#include "engine/assets/component_type.h"
#include "foundation/core/collections/list_search.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/temporary_upgrades_module.h"

namespace ironwake {

REGISTER_COMPONENT(PlayerUnitsState);

void PlayerUnitsState::OnEnable() {
    WhileEnabled(_upgradesModule->OnUpgraded, &PlayerUnitsState::OnUpgraded);
    WhileEnabled(_upgradesModule->OnUpgradesResetted, &PlayerUnitsState::OnUpgradesResetted);
}

void PlayerUnitsState::Build() {
    for (const UpgradeState& state : _upgradesModule->Upgrades()) SetFeatureLevel(state);
}

bool PlayerUnitsState::SetFeatureLevel(const UpgradeState& state) {
    const UpgradeDef* def = _definitions->UpgradeDefs.Find(state.Id);
    if (!def || def->Category != Constants::UpgradeCategories::Units) return false;

    UnitState* unit = FindBy(UnitStates, &UnitState::Entity, def->Entity);
    if (!unit) unit = &UnitStates.emplace_back(UnitState{.Entity = def->Entity});

    // Entries are matched by parameter, not by upgrade id. A second upgrade of the same entity and
    // parameter overwrites the level, and the entry keeps the first one's Id.
    if (UnitUpgradeState* upgrade = FindBy(unit->Upgrades, &UnitUpgradeState::Parammeter, def->Parammeter)) {
        upgrade->Level = state.Level;
    } else {
        unit->Upgrades.push_back({.Id = def->Id, .Parammeter = def->Parammeter, .Level = state.Level});
    }
    return true;
}

bool PlayerUnitsState::SetFeatureLevel(const std::string& upgradeId) {
    const UpgradeState* state = _upgradesModule->GetUpgradeState(upgradeId);
    return state && SetFeatureLevel(*state);
}

void PlayerUnitsState::OnUpgraded(const std::string& upgradeId) {
    if (!SetFeatureLevel(upgradeId)) return;
    const UpgradeDef& def = _definitions->UpgradeDefs.At(upgradeId);
    OnUnitParammeterChanged.Raise(def.Entity, def.Parammeter);
}

void PlayerUnitsState::OnUpgradesResetted() {
    UnitStates.clear();
    // Handlers run while UnitStates is still empty. The refill that follows raises nothing.
    OnStateResetted.Raise();
    Build();
}

}  // namespace ironwake
