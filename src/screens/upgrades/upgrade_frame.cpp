/*
 * Fills one frame of the upgrades screen with the rows of a single group, and switches it between
 * a locked offer and the unlocked rows. Initialize stores the group, creates the rows and draws
 * the state; until then UpdateState returns early. While enabled, the frame listens for upgrades,
 * soft money changes and its unlock button. A successful unlock purchase redraws the whole state,
 * so the offer can give way to the rows.
 */
#include "screens/upgrades/upgrade_frame.h"

#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/core/collections/list_search.h"
#include "foundation/core/format/big_value_helper.h"
#include "foundation/localization/localized_string.h"
#include "screens/upgrades/temporary_upgrades_widget.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"

namespace ironwake {
namespace {

constexpr int32_t kSecondStarLevel = 50;
constexpr int32_t kThirdStarLevel = 250;

// Both thresholds are inclusive: 49 gives 1 star, 50 gives 2 and 250 gives 3. A negative level
// also gives 1, so UpdateStarsDispaly hides the stars for it.
int StarsAt(int32_t level) {
    if (level >= kThirdStarLevel) return 3;
    return level >= kSecondStarLevel ? 2 : 1;
}

}  // namespace

REGISTER_COMPONENT(UpgradeStarsDisplay);
REGISTER_COMPONENT(UpgradeFrame);

void UpgradeStarsDisplay::Show(int stars) {
    for (int star = 0; star < std::ssize(_starsList); ++star) {
        _starsList[star]->SetSprite(star < stars ? _activeSprite : _unactiveSprite);
    }
}

void UpgradeFrame::Initialize(std::string group) {
    _group = std::move(group);
    Object().Name = _group;
    for (const UpgradeDef& def : _defs->UpgradeDefs.Rows()) {
        if (def.Group == _group) AddRow(def.Id);
    }
    // An OnEnable that ran before the group was set drew nothing, so the state is drawn here.
    UpdateState();
}

void UpgradeFrame::AddRow(const std::string& upgradeId) {
    // The template is chosen once, when the row is created; UpdateState doesn't revisit the
    // choice.
    const bool isForSale = _upgradesModule->IsUpgradeable(upgradeId);
    const Ref<TemporaryUpgradesWidget> row = Instantiate(isForSale ? _upgradesTemplate : _parammeterTemplate, _rows);
    row->Object().Name = upgradeId;
    row->Initialize(upgradeId);
}

void UpgradeFrame::SetPicture(std::shared_ptr<Sprite> picture) {
    _picture->SetSprite(std::move(picture));
}

void UpgradeFrame::OnEnable() {
    WhileEnabled(_upgradesModule->OnUpgraded, &UpgradeFrame::UpdateStarsDispaly);
    WhileEnabled(_moneyModule->OnSoftChanged, &UpgradeFrame::UpdateUnlockBtn);
    WhileEnabled(_unlockBtn->OnClick, &UpgradeFrame::OnUnlockPressed);
    // Picks up changes made while the frame was disabled and not listening.
    UpdateState();
}

bool UpgradeFrame::IsLocked() const {
    // One upgrade of the group answers for all of it; a group with no definitions counts as
    // unlocked.
    const UpgradeDef* first = FindBy(_defs->UpgradeDefs.Rows(), &UpgradeDef::Group, _group);
    return first && _upgradesModule->IsLocked(first->Id);
}

void UpgradeFrame::UpdateState() {
    if (_group.empty()) return;

    const bool isLocked = IsLocked();
    _categoryCaption->SetText(LocalizedString::GetValue(_group));
    if (isLocked) _description->SetText(LocalizedString::GetValue("Upgrade/About/" + _group));
    _offer->SetActive(isLocked);
    _lockIcon->Object().SetActive(isLocked);
    _rows->SetActive(!isLocked);
    UpdateUnlockBtn();
    UpdateStarsDispaly();
}

void UpgradeFrame::UpdateUnlockBtn() {
    if (_group.empty() || !IsLocked()) return;
    const std::string id = _upgradesModule->GetUnlockUpgradeIdByEntity(_group);
    if (id.empty()) return;

    const BigInteger cost = _calculatorModule->GetTemporaryUpgradeCost(id);
    _unlockCost->SetText(cost > 0 ? BigValueHelper::Format(cost) : LocalizedString::GetValue("Free"));
    _unlockBtn->Interactable = _moneyModule->Soft() >= cost;
}

void UpgradeFrame::UpdateStarsDispaly() {
    // The stars are optional; a frame without them skips this.
    if (!_starsDisplay) return;

    const int32_t level = _upgradesModule->GetMainUpgradeLevelInGroup(_group);
    _starsDisplay->Object().SetActive(level >= 0 && !IsLocked());
    _starsDisplay->Show(StarsAt(level));
}

void UpgradeFrame::OnUnlockPressed() {
    const std::string id = _upgradesModule->GetUnlockUpgradeIdByEntity(_group);
    if (!id.empty() && _purchase.Buy(id, 1)) UpdateState();
}

}  // namespace ironwake
