/*
 * Counts what the player can afford behind a menu button and shows the badge accordingly. The base
 * class drives it all: on enabling, it lets the derived badge subscribe to its events, adds the
 * tutorial's unlock event and counts once. Each of those events leads to the same UpdateValue,
 * which calls the derived Count.
 */
#include "screens/progression/ready_indicators.h"

#include <algorithm>

#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/label.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/mutations_module.h"
#include "shared_logic/modules/ships_store_module.h"
#include "shared_logic/modules/skill_tree_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/tutorial/tutorial_lockers.h"

namespace ironwake {

REGISTER_COMPONENT(ShipsReadyIndicator);
REGISTER_COMPONENT(InventoryReadyIndicator);
REGISTER_COMPONENT(UpgradesReadyIndicator);
REGISTER_COMPONENT(SkillsReadyIndicator);
REGISTER_COMPONENT(ProgressionReadyIndicator);
REGISTER_COMPONENT(TechnologiesReadyIndicator);

namespace {

int CountRows(const auto& table, auto condition) {
    return static_cast<int>(std::ranges::count_if(table, condition));
}

int AffordableSkills(const Definitions& defs, const SkillTreeModule& skills) {
    return CountRows(defs.SkillTreeDefs,
                     [&](const SkillTreeDef& def) { return def.IsActive && skills.CanPurchase(def.Id); });
}

}  // namespace

void ReadyIndicator::OnEnable() {
    FollowEvents();
    Follow(_tutorialController->OnFeatureUnlocked);
    // Subscribing raises nothing by itself, so the first count is made here.
    UpdateValue();
}

void ReadyIndicator::UpdateValue() {
    const int count = Count();
    const Ref<TutorialLocker> locker = Object().GetComponentInParent<TutorialLocker>();
    // A badge with no locker above it counts as unlocked.
    const bool isLocked = locker && locker->IsLocked();
    _container->SetActive(count > 0 && !isLocked);
    // The text is written even while the badge is hidden, so it is right when the container
    // appears.
    if (_counter) _counter->SetText(std::to_string(count));
}

void ShipsReadyIndicator::FollowEvents() {
    Follow(_moneyModule->OnHardChanged);
}

int ShipsReadyIndicator::Count() const {
    return CountRows(_defs->ShipsStoreDefs, [this](const ShipsStoreDef& def) {
        // Inactive and already purchased ships drop out before their cost is asked. With 100 hard
        // money, ships for sale at 80, 100 and 120 give 2.
        const bool isForSale = def.IsActive && !_shipsStoreModule->IsPurchased(def.Id);
        return isForSale && _moneyModule->Hard() >= _shipsStoreModule->GetCost(def.Id);
    });
}

void InventoryReadyIndicator::FollowEvents() {
    Follow(_moneyModule->OnHardChanged);
}

int InventoryReadyIndicator::Count() const {
    // The offer is a single random item, so the count is 1 however much money there is.
    return _inventoryModule->HaveMoneyToPurchaseRandomItem() ? 1 : 0;
}

void UpgradesReadyIndicator::FollowEvents() {
    Follow(_moneyModule->OnSoftChanged);
}

int UpgradesReadyIndicator::Count() const {
    return CountRows(_defs->UpgradeDefs, [this](const UpgradeDef& def) { return _upgradesModule->CanUpgrade(def.Id); });
}

void SkillsReadyIndicator::FollowEvents() {
    Follow(_moneyModule->OnTechnologyChanged);
}

int SkillsReadyIndicator::Count() const {
    return AffordableSkills(*_defs, *_skillTreeModule);
}

void ProgressionReadyIndicator::FollowEvents() {
    Follow(_moneyModule->OnHardChanged);
    Follow(_mutationsModule->MutationUpdated);
}

int ProgressionReadyIndicator::Count() const {
    return _mutationsModule->CanPurchaseMutation() ? 1 : 0;
}

void TechnologiesReadyIndicator::FollowEvents() {
    // Skills and mutations are both counted here, so the badge follows the general currency event
    // rather than that of one currency.
    Follow(_moneyModule->OnCurrencyChanged);
    Follow(_mutationsModule->MutationUpdated);
}

int TechnologiesReadyIndicator::Count() const {
    // The skill tab has a lock of its own, apart from the locker above the badge. With three
    // affordable skills and a mutation the count is 4, but 1 while the tab is locked.
    const int skills = _tutorialController->IsLocked("SkillTree", 0) ? 0 : AffordableSkills(*_defs, *_skillTreeModule);
    return skills + (_mutationsModule->CanPurchaseMutation() ? 1 : 0);
}

}  // namespace ironwake
