/*
 * Sells upgrades for soft currency and counts their levels until ResetState clears them. Prices
 * and values come from the calculator module, while the definitions say what can be upgraded, what
 * unlocks it and which group it belongs to. The total kept in the preferences is not touched by a
 * reset.
 */
#include "shared_logic/modules/temporary_upgrades_module.h"

#include <algorithm>

#include "foundation/core/collections/list_search.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/host/currency_reports.h"
#include "shared_logic/host/prefs.h"
#include "shared_logic/maths/hollin_mathf.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/money_module.h"

namespace ironwake {

void TemporaryUpgradesModule::MakeDefaultState() {
    State.Upgrades = {};
}

void TemporaryUpgradesModule::ResetState() {
    // The list is emptied before the event goes out, so listeners already read level 0 for every
    // upgrade.
    MakeDefaultState();
    OnUpgradesResetted.Raise();
}

const UpgradeState* TemporaryUpgradesModule::GetUpgradeState(std::string_view id) const {
    return FindBy(State.Upgrades, &UpgradeState::Id, id);
}

int32_t TemporaryUpgradesModule::GetUpgradeLevel(std::string_view id) const {
    const UpgradeState* upgrade = GetUpgradeState(id);
    return upgrade ? upgrade->Level : 0;
}

bool TemporaryUpgradesModule::IsUpgradeable(std::string_view id) const {
    const UpgradeDef* def = _defs->UpgradeDefs.Find(id);
    // A price of 0 or less means that there is nothing further to buy, even if the row allows
    // upgrades.
    return def && def->CanUpgrade && _calculatorModule->GetTemporaryUpgradeCost(id) > 0;
}

bool TemporaryUpgradesModule::IsLocked(std::string_view id) const {
    const std::string required = GetUnlockUpgradeIdById(id);
    // One level of the required upgrade is enough to unlock this one. An upgrade that requires
    // none is never locked.
    return !required.empty() && GetUpgradeLevel(required) <= 0;
}

bool TemporaryUpgradesModule::CanUpgrade(std::string_view id) const {
    // A balance that exactly equals the price is enough.
    return IsUpgradeable(id) && !IsLocked(id) && _calculatorModule->GetTemporaryUpgradeCost(id) <= _moneyModule->Soft();
}

bool TemporaryUpgradesModule::CanBeUpgradedAny() const {
    return std::ranges::any_of(_defs->UpgradeDefs, [this](const UpgradeDef& def) { return CanUpgrade(def.Id); });
}

double TemporaryUpgradesModule::GetValue(std::string_view id, int32_t level) const {
    return _calculatorModule->GetTemporaryUpgradeValue(id, level);
}

double TemporaryUpgradesModule::GetNextValue(std::string_view id) const {
    // Asks for the value one level up without checking that this level can be bought;
    // IsUpgradeable answers that.
    return GetValue(id, HollinMathf::WrappingAdd(GetUpgradeLevel(id), 1));
}

std::string TemporaryUpgradesModule::GetUnlockUpgradeIdById(std::string_view id) const {
    const UpgradeDef* def = _defs->UpgradeDefs.Find(id);
    return def ? def->UnlockUpgrade : "";
}

std::string TemporaryUpgradesModule::GetUnlockUpgradeIdByEntity(std::string_view entity) const {
    // Takes the first row found for the entity.
    const UpgradeDef* def = FindBy(_defs->UpgradeDefs, &UpgradeDef::Entity, entity);
    return def ? def->UnlockUpgrade : "";
}

// Adds up levels, not upgrades: two upgrades of the group at levels 3 and 4 give 7. Entries whose
// definition cannot be found are passed over.
int32_t TemporaryUpgradesModule::GetUpgradesInGroup(std::string_view groupId) const {
    int32_t levels = 0;
    for (const UpgradeState& upgrade : State.Upgrades) {
        const UpgradeDef* def = _defs->UpgradeDefs.Find(upgrade.Id);
        if (def && def->Group == groupId) levels = HollinMathf::WrappingAdd(levels, upgrade.Level);
    }
    return levels;
}

int32_t TemporaryUpgradesModule::GetMainUpgradeLevelInGroup(std::string_view groupId) const {
    const UpgradeDef* main =
        _defs->UpgradeDefs.FindIf([&](const UpgradeDef& def) { return def.MainUpgrade && def.Group == groupId; });
    // A main upgrade that has not been bought gives 0, which keeps it apart from the -1 of a group
    // that has none.
    return main ? GetUpgradeLevel(main->Id) : -1;
}

// Locks are left to the screens.
bool TemporaryUpgradesModule::Upgrade(const std::string& id, int32_t upgradesCount) {
    if (!IsUpgradeable(id)) return false;

    // The entry stays even if the player cannot pay: the server hashes it.
    UpgradeState* upgrade = FindBy(State.Upgrades, &UpgradeState::Id, id);
    if (!upgrade) upgrade = &State.Upgrades.emplace_back(UpgradeState{.Id = id});
    // The price covers all the levels asked for and is paid in one go, so the player gets either
    // all of them or none.
    const BigInteger price = _calculatorModule->GetTemporaryUpgradeCost(id, upgradesCount);
    if (!_moneyModule->SpendSoft(price)) return false;

    upgrade->Level = HollinMathf::WrappingAdd(upgrade->Level, upgradesCount);
    OnUpgraded.Schedule(id);
    // Adds the levels bought, not the number of purchases: one purchase of 5 levels raises the
    // total by 5.
    Prefs().SetInt(kUpgradesTotalKey, HollinMathf::WrappingAdd(Prefs().GetInt(kUpgradesTotalKey, 0), upgradesCount));
    // The level reported is the one reached by this purchase, since Level has already been raised.
    Reports().CurrencySpent("Soft", id, price.ToString(), "TemporaryUpgrade", std::to_string(upgrade->Level));
    return true;
}

std::vector<std::string_view> TemporaryUpgradesModule::QueryNames() const {
    return {"GetUpgradeState",
            "GetUpgradeLevel",
            "IsUpgradeable",
            "IsLocked",
            "CanUpgrade",
            "CanBeUpgradedAny",
            "GetValue",
            "GetCurrentValue",
            "GetNextValue",
            "GetUpgradeBonus",
            "GetUnlockUpgradeIdById",
            "GetUnlockUpgradeIdByEntity",
            "GetUpgradesInGroup",
            "GetMainUpgradeLevelInGroup"};
}

}  // namespace ironwake
