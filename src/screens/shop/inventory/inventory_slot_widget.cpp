/*
 * Draws one slot of the ship and passes on its presses. UpdateWiget reads the lock and the fitted
 * item from the modules each time, then shows one of three looks: locked, empty or filled, the
 * last finished by ShowItem. It runs on enabling and at each slot update. A press raises
 * OnSlotPressed, or opens a dialog if the slot is locked.
 */
#include "screens/shop/inventory/inventory_slot_widget.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/localization/localized_string.h"
#include "screens/shop/inventory/inventory_looks.h"
#include "screens/shop/inventory/item_figures.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/ship_module.h"
#include "ui/generic_dialog.h"
#include "ui/ui_manager.h"

namespace ironwake {

REGISTER_COMPONENT(InventorySlotWidget);

void InventorySlotWidget::OnEnable() {
    WhileEnabled(_shipModule->OnSlotUpdated, &InventorySlotWidget::UpdateWiget);
    WhileEnabled(GetComponent<Button>()->OnClick, &InventorySlotWidget::OnBtnPressed);
    // Updates raised while the widget was disabled did not reach it, so it redraws at once.
    UpdateWiget();
}

bool InventorySlotWidget::IsLocked() const {
    return _shipModule->IsLocked(_category, _index);
}

void InventorySlotWidget::UpdateWiget() {
    const bool isLocked = IsLocked();
    // The lock is settled first, because GetSlot's result is dereferenced and so has to exist.
    const InventoryItem* item =
        isLocked ? nullptr : _inventoryModule->GetItemInSlot(*_shipModule->GetSlot(_category, _index));
    const bool isFilled = item != nullptr;

    _level->Object().SetActive(isFilled);
    _power->Object().SetActive(isFilled);
    _itemPicture->Object().SetActive(isFilled);
    _lock->SetActive(isLocked);
    _slotIcon->Object().SetActive(!isFilled);
    _slotIcon->SetSprite(_slotIcons->GetIcon(_category));
    // Alpha is set in both cases, so a slot that gets unlocked loses its faded icon.
    _slotIcon->SetAlpha(isLocked ? 0.5f : 1);

    if (item) return ShowItem(*item);
    GetComponent<Image>()->SetColor(isLocked ? _unavailableBackColor : _rarityColors->GetDefault().color);
}

void InventorySlotWidget::ShowItem(const InventoryItem& item) {
    const Color color = _rarityColors->GetInfo(item.Rarity).color;
    GetComponent<Image>()->SetColor(color);
    _level->SetColor(color);
    // Levels count from 0 but are shown from 1: a stored 4 reads "5".
    _level->SetText(std::to_string(item.Level + 1));
    _power->SetText(FormatItemPower(*_calculator, item));
    _itemPicture->SetSprite(_slotIcons->GetPicture(item));
}

void InventorySlotWidget::OnBtnPressed() {
    // Asks the module again at the press instead of trusting what was last drawn.
    if (IsLocked()) return ShowUnavaliableMsg();
    OnSlotPressed.Raise(_category, _index);
}

void InventorySlotWidget::ShowUnavaliableMsg() {
    using LocalizedString::GetValue;
    _uiManager->Show<GenericDialog>(GuiScreenType::Dialog)
        ->Setup(GetValue("Inventory/UnavailableSlot/Caption"), GetValue("Inventory/UnavailableSlot/Description"), "",
                nullptr, GetValue("Ok"), [] {});
}

}  // namespace ironwake
