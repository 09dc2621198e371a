/*
 * Offers a random selection of mutations as cards and reports the one picked. Enabling the dialog
 * resets it and spawns the cards, so a caller sets the callback and makes the dialog cancellable
 * only after opening it. A reroll is paid for by watching an ad and replaces the cards. A pick
 * travels from the card to the dialog, which closes itself and then runs the callback.
 */
#include "screens/progression/choose_mutation_dialog.h"

#include <ranges>

#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/core/format/big_value_helper.h"
#include "foundation/localization/localized_string.h"
#include "foundation/math/random_choice.h"
#include "screens/progression/mutation_icons.h"
#include "screens/progression/mutation_text.h"
#include "services/ads/ads_manager.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/calculator_module.h"
#include "ui/ui_manager.h"
#include "ui/widgets/destroy_children.h"

namespace ironwake {

REGISTER_COMPONENT(ChooseMutationWidget);
REGISTER_COMPONENT(ChooseMutationDialog);

void ChooseMutationWidget::Initialize(const MutationDef& def) {
    _mutationId = def.Id;
    const std::string percent = BigValueHelper::Format(_calculatorModule->GetNewMutationBonusValue(def), 1);
    _caption->SetText(MutationText(def.Entity, def.Parammeter, percent, _caption->FontSize()));
    _icon->SetSprite(_mutationIcons->GetSprite(def.Category));
    _category->SetText(LocalizedString::GetValue(def.Category));
    _picture->SetSprite(_mutationIcons->GetPicture(def.Entity, def.Parammeter));
}

void ChooseMutationWidget::OnEnable() {
    WhileEnabled(_acceptBtn->OnClick, &ChooseMutationWidget::OnAcceptPressed);
}

void ChooseMutationDialog::SetCancellable(bool isCancellable) {
    // The guard takes the opposite of the flag, so the back key and the close button are allowed
    // or blocked together.
    BackKeyGuard::Set(Object(), !isCancellable);
    _closeBtn->SetActive(isCancellable);
}

// A dialog that was cancelled is kept, and its next caller may be the end of a generation.
void ChooseMutationDialog::OnEnable() {
    SetCancellable(false);
    // Drops a callback left by a caller whose dialog was cancelled, which would otherwise fire on
    // the next pick.
    _onMutationChoosed = nullptr;
    _rerollsCount = MaxRerolls;
    WhileEnabled(_rerollBtn->OnClick, &ChooseMutationDialog::OnRerollPressed);
    SpawnWidgets();
    UpdateRerollsCounter();
}

void ChooseMutationDialog::SpawnWidgets() {
    // A separate vector, because filtering and shuffling must not disturb the shared definitions.
    std::vector<MutationDef> eligible = _defs->MutationDefs.Rows();
    // Removed before the draw, so that unusable rows do not take up places among the cards.
    std::erase_if(eligible, [](const MutationDef& def) { return !def.IsActive || def.MapOnly; });
    ShuffleUtils::Shuffle(eligible);

    // Taking the front of a shuffled list gives distinct rows. If fewer than MutationsCount are
    // eligible, there are simply fewer cards.
    for (const MutationDef& def : eligible | std::views::take(MutationsCount)) {
        const Ref<ChooseMutationWidget> widget = Instantiate(_widgetTemplate, _widgetsParent);
        widget->Initialize(def);
        widget->OnMutationChoosed.Add(Callback(&ChooseMutationDialog::OnMutationChoosed));
    }
}

void ChooseMutationDialog::DestroyWidgets() {
    // Clears everything under the parent, so nothing that should survive a reroll belongs there.
    DestroyChildren(*_widgetsParent);
}

bool ChooseMutationDialog::CanReroll() const {
    return _rerollsCount > 0 && _adsManager->AdsReady();
}

void ChooseMutationDialog::UpdateRerollsCounter() {
    _rerollBtn->Interactable = CanReroll();
    _rerollsCounter->SetText(LocalizedString::GetValue("TechnologiesDialog/RerollsCount", _rerollsCount));
}

void ChooseMutationDialog::OnRerollPressed() {
    // Checked again on the press, because an ad that was ready when the button was last updated
    // may be gone.
    if (CanReroll()) _adsManager->ShowAd(Callback(&ChooseMutationDialog::Reroll), {}, {});
}

void ChooseMutationDialog::Reroll() {
    // The ad ends some time after the press, and the dialog may have been closed meanwhile. Then
    // no reroll is spent and no cards are spawned.
    if (!IsActiveAndEnabled()) return;
    --_rerollsCount;
    DestroyWidgets();
    SpawnWidgets();
}

void ChooseMutationDialog::OnMutationChoosed(const std::string& mutationId) {
    // Taken out before closing, so it runs at most once. As it runs last, it may open this dialog
    // again and set a new callback without having it overwritten here.
    const Action action = std::exchange(_onMutationChoosed, nullptr);
    _uiManager->Close(Object());
    if (action) action(mutationId);
}

}  // namespace ironwake
