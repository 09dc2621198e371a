/*
 * Plays a random hint when a sub-wave starts while the wave index is a multiple of four. The event
 * leads to ShowHelp, which gathers the variations that IsUseful lets through, puts the text of one
 * of them on the label and calls Play. The modules are asked afresh each time, so a hint reflects
 * the balance and claims of that moment.
 */
#include "ui/hud/help_info_controller.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/label.h"
#include "engine/math/random.h"
#include "foundation/localization/localized_string.h"
#include "shared_logic/modules/achievements_module.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/mutations_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"
#include "ui/tutorial/tutorial_controller.h"

namespace ironwake {
namespace {

constexpr int kWavePeriod = 4;

}  // namespace

REGISTER_COMPONENT(HelpInfoController);

void HelpInfoController::OnEnable() {
    WhileEnabled(_wavesModule->OnSubWaveStart, &HelpInfoController::OnWaveChanged);
}

void HelpInfoController::OnWaveChanged() {
    // The index itself is tested and no events are counted: 0, 4 and 8 pass, 1 to 3 do not.
    if (_calculator->GetAiWaveIndex() % kWavePeriod == 0) ShowHelp();
}

void HelpInfoController::ShowHelp() {
    std::vector<const HelpData*> candidates;
    for (const HelpData& help : _variations) {
        if (IsUseful(help)) candidates.push_back(&help);
    }
    if (candidates.empty()) return;

    // With three candidates the index has to be 0, 1 or 2, so an empty list must have been turned
    // away before this.
    const HelpData* chosen = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    _helpText->SetText(LocalizedString::GetValue(chosen->LocalizationKey));
    Play();
}

bool HelpInfoController::IsUseful(const HelpData& help) const {
    if (!help.Feature.empty() && !_tutorialController->IsFinished(help.Feature)) return false;

    switch (help.HelpType) {
        case HelpType::BuyUpgrade: return _upgradesModule->CanBeUpgradedAny();
        // A balance that just equals the cost is enough.
        case HelpType::BuyInventoryItem: return _moneyModule->Hard() >= _inventoryModule->GetPurchaseCost();
        case HelpType::BuyTechnology: return _moneyModule->Hard() >= _mutationsModule->GetRandomMutationCost();
        case HelpType::TakeAchievements: return _achievementsModule->CanClaimCount() > 0;
    }
    return false;
}

}  // namespace ironwake
