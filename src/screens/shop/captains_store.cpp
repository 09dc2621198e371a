/*
 * Fills the store with a row for each captain in the definitions, and keeps the rows in step with
 * the captains module. A row's buttons send shared logic commands, and the module's events then
 * redraw the rows. Each press also hands the row's captain to the dialog, which shows the
 * portrait.
 */
#include "screens/shop/captains_store.h"

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/localization/localized_string.h"
#include "presentation/audio/audio_system.h"
#include "screens/shop/store_pictures.h"
#include "services/analytics/analytics_lifetime_events_helper.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/captains_module.h"

namespace ironwake {
namespace {

// Both arguments are localization keys, not finished texts. Only the kind and its colon are bold.
std::string SkillLine(std::string_view kindKey, std::string_view skillKey) {
    return "<b>" + LocalizedString::GetValue(kindKey) + ":</b> " + LocalizedString::GetValue(skillKey);
}

}  // namespace

REGISTER_COMPONENT(CaptainsStoreWidget);
REGISTER_COMPONENT(CaptainsStoreDialog);

void CaptainsStoreWidget::Initialize(const CaptainsDef& def, PressAction onWidgetPressedAction) {
    // The row keeps its own copy, so it doesn't depend on how long the caller's definition lives.
    _def = def;
    _onWidgetPressedAction = std::move(onWidgetPressedAction);
    Object().Name = def.Id;
    ShowCaptainThumbnail(Picture(), def.Id);
    UpdateState();
}

void CaptainsStoreWidget::OnEnable() {
    // This override replaces the base version, so the base has to be called for its own handlers
    // to be attached.
    StoreRow::OnEnable();
    // Each enabled row listens, not only the pressed one, since boarding one captain can change
    // what another's row has to show.
    WhileEnabled(_storeModule->OnCaptainBoarded, &CaptainsStoreWidget::UpdateState);
    WhileEnabled(_storeModule->OnCaptainHired, &CaptainsStoreWidget::UpdateState);
}

void CaptainsStoreWidget::UpdateState() {
    // Until Initialize has set the captain there is no id to ask the module about.
    if (_def.Id.empty()) return;
    Show({.Name = _def.Name,
          .Description = _def.Description,
          .Cost = _def.Cost,
          .IsAffordable = _storeModule->HaveEnoughMoney(_def.Id),
          .IsOwned = _storeModule->IsHired(_def.Id),
          .IsInUse = _storeModule->IsBoarded(_def.Id),
          .UseCaption = "Board",
          .InUseCaption = "Boarded"});
    _activeSkill->SetText(SkillLine("ActiveSkill", _def.ActiveSkill));
    _passiveSkill->SetText(SkillLine("PassiveSkill", _def.PassiveSkill));
}

void CaptainsStoreWidget::OnPurchasePressed() {
    AnalyticsLifetimeEventsHelper::SendUiItemClickEvent(_def.Id);
    // The sound is played only when the hire went through. The portrait follows the press either
    // way.
    if (SharedLogicCommand::CaptainsModule::Hire(_def.Id)) _audioSystem->PlaySound2D("Purchase");
    OnWidgetBtnPressed();
}

void CaptainsStoreWidget::OnEquipPressed() {
    AnalyticsLifetimeEventsHelper::SendUiItemClickEvent(_def.Id);
    SharedLogicCommand::CaptainsModule::Board(_def.Id);
    OnWidgetBtnPressed();
}

void CaptainsStoreWidget::OnWidgetBtnPressed() {
    // An empty std::function throws when it is called, so a row without an action has to skip it.
    if (_onWidgetPressedAction) _onWidgetPressedAction(_def);
}

void CaptainsStoreDialog::Wake() {
    // The rows are made once and then update themselves, so the dialog keeps no list of them.
    for (const CaptainsDef& def : _defs->CaptainsDefs) {
        Instantiate(_widgetTemplate, _container)
            ->Initialize(def, Callback(&CaptainsStoreDialog::UpdateShipPreviewImage));
    }
}

// Shows the captain, not a ship. It runs only on a press, so until the first one the image stays
// as the scene has it.
void CaptainsStoreDialog::UpdateShipPreviewImage(const CaptainsDef& def) {
    ShowCaptainPortrait(*_previewImage, def.Id);
    Log::Debug("Preveiw loaded: {}", def.Id);
}

}  // namespace ironwake
