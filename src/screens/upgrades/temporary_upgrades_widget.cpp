/*
 * Draws one upgrade row and buys levels when its button is pressed. UpdateWidget works out the
 * bonus of the next purchase first, and the title, level, button and explanation follow from it
 * and from whether the upgrade can still grow. The row redraws when the coin balance or the chosen
 * quantity changes, and after a purchase. The preview, the price and the purchase all take their
 * number of levels from LevelsPerPress, so they speak of the same deal.
 */
#include "screens/upgrades/temporary_upgrades_widget.h"

#include <cmath>

#include "base/log.h"
#include "battle/player/player_units_state.h"
#include "engine/animation/animation.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/core/format/big_value_helper.h"
#include "foundation/localization/localized_string.h"
#include "screens/upgrades/temporary_upgrades_dialog.h"
#include "screens/upgrades/upgrade_icons.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"

namespace ironwake {
namespace {

std::string WithAmount(const std::string& key, double amount) {
    return LocalizedString::GetValue(key, "<b>" + BigValueHelper::Format(amount, 1) + "</b> ");
}

// Hiding the whole object, rather than leaving an empty label, takes along whatever hangs beneath
// it.
void ShowUnlessEmpty(Label& label, std::string text) {
    label.Object().SetActive(!text.empty());
    label.SetText(std::move(text));
}

}  // namespace

REGISTER_COMPONENT(TemporaryUpgradesWidget);

void TemporaryUpgradesWidget::Initialize(std::string id) {
    _upgradeId = std::move(id);
    _upgradeIcon->SetSprite(_icons->GetSprite(_upgradeId));
    // A row that was enabled before it had an id drew nothing then, so it is drawn here.
    UpdateWidget();
}

void TemporaryUpgradesWidget::OnEnable() {
    WhileEnabled(_upgradeBtn->OnClick, &TemporaryUpgradesWidget::OnUpgradePressed);
    WhileEnabled(_moneyModule->OnSoftChanged, &TemporaryUpgradesWidget::UpdateWidget);
    WhileEnabled(TemporaryUpgradesDialog::UpgradeCount().OnValueChanged, &TemporaryUpgradesWidget::UpdateWidget);
    UpdateWidget();
}

void TemporaryUpgradesWidget::UpdateWidget() {
    // OnEnable may come before Initialize, when there is no id to look up.
    if (!IsInitialized()) return;

    const UpgradeDef& def = _defs->UpgradeDefs.At(_upgradeId);
    const bool canUpgrade = _upgradesModule->IsUpgradeable(_upgradeId);
    const double bonus = GetUpgradeBonus(canUpgrade);
    UpdateInfo(def, bonus);
    UpdateLevel(canUpgrade);
    // A bonus of zero takes the button away, so the player cannot pay for levels that change
    // nothing.
    UpdateButton(bonus != 0);
    // Must come after UpdateButton, because it reads whether the button is active.
    ExplainMissingButton(def, canUpgrade);
}

void TemporaryUpgradesWidget::OnUpgradePressed() {
    // A purchase that fails leaves the row as it is and plays no animation.
    if (!_purchase.Buy(_upgradeId, LevelsPerPress())) return;
    UpdateWidget();
    _celebration->Play();
}

double TemporaryUpgradesWidget::GetUpgradeBonus(bool canUpgrade) const {
    if (!canUpgrade) return 0;

    const int32_t level = _upgradesModule->GetUpgradeLevel(_upgradeId);
    const double current = _upgradesModule->GetCurrentValue(_upgradeId);
    const double target = _upgradesModule->GetValue(_upgradeId, level + LevelsPerPress());
    // Without a current value there is no ratio to scale by, and dividing would fail, so the
    // target itself is the gain.
    if (current == 0) return target;

    const double power = GetCurrentPower(_upgradeId, true);
    // Scales the whole power by the growth of this one upgrade and keeps the difference. With a
    // power of 200 and a value going from 10 to 15, that is 200 * 15 / 10 - 200 = 100.
    return power * target / current - power;
}

double TemporaryUpgradesWidget::GetCurrentPower(const std::string& upgradeId, bool upgradeable) const {
    if (upgradeId == "WeaponAttack") return _calculator->GetHandWeaponsDPS(true, true);
    if (upgradeId == "AutoAttack") return _calculator->GetAutoWeaponsDPS(true, true);

    const UpgradeDef* def = _defs->UpgradeDefs.Find(upgradeId);
    if (!def) {
        Log::Error("Cant get power, because cant find upgrade def for: {}", upgradeId);
    } else if (def->Category == Constants::UpgradeCategories::Units &&
               def->Parammeter == Constants::UpgradeParammeteres::Power) {
        return _calculator->GetDronePower(_unitsState->UnitStates, def->Entity, true, true);
    }
    // For an ordinary upgrade the power is its own value, so the bonus comes down to target minus
    // current: 10 to 15 gives 5. One that cannot be upgraded counts as 1.
    return upgradeable ? _upgradesModule->GetCurrentValue(upgradeId) : 1;
}

int32_t TemporaryUpgradesWidget::LevelsPerPress() const {
    return _calculator->GetUpgradesMaxCount(_upgradeId, TemporaryUpgradesDialog::UpgradeCount().Val());
}

double TemporaryUpgradesWidget::ShownValue(const UpgradeDef& def) const {
    // Health and armour are read as the ship's totals, not as the value of an upgrade.
    if (def.Id == "Health") return _calculator->GetArmorInfo(true).Health;
    if (def.Id == "Armor") return _calculator->GetArmorInfo(true).Armor;
    return GetCurrentPower(def.Id, def.CanUpgrade);
}

void TemporaryUpgradesWidget::UpdateInfo(const UpgradeDef& def, double bonus) {
    // NaN is not equal to zero, so it needs a test of its own to stay off the label.
    const bool hasBonus = def.CanUpgrade && bonus != 0 && !std::isnan(bonus);
    ShowUnlessEmpty(*_title, WithAmount(def.Caption, ShownValue(def)));
    ShowUnlessEmpty(*_bonusTxt, hasBonus ? "+ " + WithAmount(def.BonusStr, bonus) : "");
}

void TemporaryUpgradesWidget::UpdateLevel(bool canUpgrade) {
    // Levels are counted from zero but shown from one: a stored 0 reads as level 1.
    const int32_t level = _upgradesModule->GetUpgradeLevel(_upgradeId) + 1;
    ShowUnlessEmpty(*_levelTxt, canUpgrade ? LocalizedString::GetValue("NumLvlShort", level) : "");
}

void TemporaryUpgradesWidget::UpdateButton(bool isForSale) {
    _upgradeBtn->Object().SetActive(isForSale);
    if (!isForSale) return;

    const int32_t levels = LevelsPerPress();
    const BigInteger cost = _calculator->GetTemporaryUpgradeCost(_upgradeId, levels);
    // A balance equal to the cost is enough.
    _upgradeBtn->Interactable = _moneyModule->Soft() >= cost;
    _btnText->SetText(BigValueHelper::Format(cost));
    _xCount->SetText("x" + std::to_string(levels));
}

// Either the last level has been bought, or the ship carries nothing that a level would strengthen, or coins never
// buy this figure at all: hull and armour grow with ships, armour items, mutations and skills.
void TemporaryUpgradesWidget::ExplainMissingButton(const UpgradeDef& def, bool canUpgrade) {
    if (!def.CanUpgrade) return ShowUnlessEmpty(*_notForSale, LocalizedString::GetValue("Upgrade/NotForCoins"));

    const bool isMissing = !_upgradeBtn->Object().IsActiveSelf();
    // If the upgrade can still grow and yet the button is gone, the bonus came to zero.
    const char* reason = canUpgrade ? "Upgrade/NothingFitted" : "Upgrade/Complete";
    ShowUnlessEmpty(*_notForSale, isMissing ? LocalizedString::GetValue(reason) : "");
}

}  // namespace ironwake
