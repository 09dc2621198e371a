/*
 * Runs the ship store: a dialog that spawns a row for each active ship, and the rows that buy and
 * equip them. A row sends its actions through SharedLogicCommand and redraws from the store
 * module, whose events also refresh the other enabled rows. Pressing a row moves the buttons to it
 * and previews its ship, while equipping a ship brings the preview back to the equipped one.
 */
#include "screens/shop/ships_store.h"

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
#include "shared_logic/modules/ships_store_module.h"

namespace ironwake {

REGISTER_COMPONENT(ShipsStoreWidget);
REGISTER_COMPONENT(ShipsStoreDialog);

void ShipsStoreWidget::Initialize(const ShipsStoreDef& def) {
    _def = def;
    Object().Name = def.Id;
    ShowShipThumbnail(Picture(), def.Id);
    UpdateState();
}

void ShipsStoreWidget::OnEnable() {
    // This override replaces the base's OnEnable, so the base's own work has to be called for.
    StoreRow::OnEnable();
    WhileEnabled(_storeModule->OnShipEquipped, &ShipsStoreWidget::UpdateState);
    WhileEnabled(_storeModule->OnShipPurchased, &ShipsStoreWidget::UpdateState);
}

void ShipsStoreWidget::ShowButtons() {
    _buttonsContainer->SetActive(true);
    UpdateState();
}

void ShipsStoreWidget::UpdateState() {
    // A row can be enabled and hear events before Initialize has given it a ship; an empty id
    // marks that state.
    if (_def.Id.empty()) return;
    Show({.Name = _def.Name,
          .Description = _def.Description,
          .Cost = _def.Cost,
          .IsAffordable = _storeModule->HaveEnoughMoney(_def.Id),
          .IsOwned = _storeModule->IsPurchased(_def.Id),
          .IsInUse = _storeModule->IsEquipped(_def.Id),
          .UseCaption = "Inventory/EquipBtn",
          .InUseCaption = "Inventory/EquippedBtn"});
}

void ShipsStoreWidget::OnPurchasePressed() {
    AnalyticsLifetimeEventsHelper::SendUiItemClickEvent(_def.Id + "_Purchase");
    // The sound and the equipping depend on the purchase succeeding, but the row is redrawn either
    // way.
    if (SharedLogicCommand::ShipsStoreModule::Purchase(_def.Id)) {
        _audioSystem->PlaySound2D("Purchase");
        SharedLogicCommand::ShipsStoreModule::Equip(_def.Id);
    }
    UpdateState();
}

void ShipsStoreWidget::OnEquipPressed() {
    AnalyticsLifetimeEventsHelper::SendUiItemClickEvent(_def.Id + "_Equip");
    SharedLogicCommand::ShipsStoreModule::Equip(_def.Id);
    UpdateState();
}

void ShipsStoreDialog::Wake() {
    for (const ShipsStoreDef& def : _defs->ShipsStoreDefs) {
        if (def.IsActive) SpawnWidget(def);
    }
}

void ShipsStoreDialog::OnEnable() {
    WhileEnabled(_shipsStore->OnShipEquipped, &ShipsStoreDialog::PresentEquipped);
    // Catches up with a ship equipped while the dialog was disabled, and drops any earlier
    // preview.
    PresentEquipped();
}

void ShipsStoreDialog::SpawnWidget(const ShipsStoreDef& def) {
    const Ref<ShipsStoreWidget> widget = Instantiate(_widgetTemplate, _container);
    widget->Initialize(def);
    // Rows are spawned once, from Wake, so this subscription is tied to the dialog's life and not
    // to its being enabled.
    WhileAlive(widget->OnWidgetPressed, &ShipsStoreDialog::OnWidgetPressed);
    _widgets.push_back(widget);
}

void ShipsStoreDialog::OnWidgetPressed(Ref<ShipsStoreWidget> pressed) {
    // Hides the buttons on every row, the pressed one included, before showing them there, so no
    // two rows offer them at once.
    for (const Ref<ShipsStoreWidget>& widget : _widgets) widget->HideButtons();
    pressed->ShowButtons();
    Present(pressed->Def());
}

void ShipsStoreDialog::PresentEquipped() {
    // Looks in the definitions and not among the rows, so an equipped ship that is inactive, and
    // has no row, can still be presented.
    Present(_defs->ShipsStoreDefs.At(_shipsStore->GetEquipped()));
}

void ShipsStoreDialog::Present(const ShipsStoreDef& ship) {
    _selectedShipName->SetText(LocalizedString::GetValue(ship.Name));
    _selectedShipDescription->SetText(LocalizedString::GetValue(ship.Description));
    ShowShipPicture(*_preview, ship.Id);
    Log::Debug("Preveiw loaded: {}", ship.Id);
}

}  // namespace ironwake
