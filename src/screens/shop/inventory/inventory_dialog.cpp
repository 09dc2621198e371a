/*
 * Choosing a slot and changing the inventory both end in ShowScreen, which marks the slot,
 * discards the item widgets and builds new ones. Purchases go out as a shared logic command, and
 * the inventory's events bring back the result, so the event handlers do the redrawing and not the
 * button's own handler. Only the number of the chosen slot is remembered; the category comes with
 * the press or with the item that changed.
 */
#include "screens/shop/inventory/inventory_dialog.h"

#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/rect_transform.h"
#include "foundation/localization/localized_string.h"
#include "screens/shop/inventory/inventory_item_widget.h"
#include "screens/shop/inventory/inventory_slot_widget.h"
#include "screens/shop/inventory/item_figures.h"
#include "screens/shop/inventory/purchase_reward_dialog.h"
#include "screens/shop/store_pictures.h"
#include "services/analytics/analytics_lifetime_events_helper.h"
#include "services/challenges_controller.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/ship_module.h"
#include "shared_logic/modules/ships_store_module.h"
#include "shared_logic/modules/tutorial_module.h"
#include "ui/ui_manager.h"

namespace ironwake {

REGISTER_COMPONENT(InventoryDialog);

void InventoryDialog::OnEnable() {
    WhileEnabled(_moneyModule->OnSoftChanged, &InventoryDialog::UpdatePurchaseBtn);
    WhileEnabled(_moneyModule->OnHardChanged, &InventoryDialog::UpdatePurchaseBtn);
    WhileEnabled(_inventoryModule->OnItemPurchased, &InventoryDialog::OnItemPurchased);
    WhileEnabled(_inventoryModule->OnItemScrapped, &InventoryDialog::OnItemScrapped);
    WhileEnabled(_inventoryModule->OnItemUpgraded, &InventoryDialog::OnItemUpgraded);
    // The tutorial's purchases are free.
    WhileEnabled(_tutorialModule->OnStepFinished, &InventoryDialog::UpdatePurchaseBtn);
    WhileEnabled(_buyRandomItemBtn->OnClick, &InventoryDialog::BuyRandomItem);
    for (const Ref<InventorySlotWidget>& slot : _slots) {
        WhileEnabled(slot->OnSlotPressed, &InventoryDialog::OnSlotPressed);
    }

    ShowShipPicture(*_shipPicture, _shipsStore->GetEquipped());
    // Each opening starts at the first light slot. This also rebuilds the list, so changes made
    // while the dialog was disabled are picked up.
    OnSlotPressed(ItemCategory::light, 0);
    UpdatePurchaseBtn();
}

void InventoryDialog::ShowScreen(ItemCategory category, int32_t slotIndex) {
    _currentSlotIndex = slotIndex;
    for (const Ref<InventorySlotWidget>& slot : _slots) {
        if (slot->Category() == category && slot->Index() == slotIndex) {
            slot->ActivateSlot();
        } else {
            slot->DeactivateSlot();
        }
        slot->UpdateWiget();
    }
    // Slots count from 0 in code and from 1 on the screen: index 0 is passed to the text as 1.
    _slotCaption->SetText(LocalizedString::GetValue("Inventory/Slot/" + EnumName(category), slotIndex + 1));

    RemoveWidgets();
    SpawnWidgets(category, slotIndex);
    // Must follow SpawnWidgets, as it judges by the list that has just been filled.
    _emptyNotice->SetActive(_widgets.empty());
}

void InventoryDialog::RemoveWidgets() {
    // The member is emptied before the loop starts, so anything that runs while a widget is
    // switched off finds no dying widgets in it. The old list lives until the loop ends.
    for (const Ref<InventoryItemWidget>& widget : std::exchange(_widgets, {})) {
        // Out of the list at once, although it lives until the frame ends.
        widget->Object().SetActive(false);
        widget->Object().Destroy();
    }
}

void InventoryDialog::SpawnWidgets(ItemCategory category, int32_t slotIndex) {
    for (const InventoryItem& item : _inventoryModule->GetOwnedItems(category)) {
        const Ref<InventoryItemWidget> widget = Instantiate(_widgetTemplate, _widgetsParent);
        widget->Object().Name = item.Id;
        // Each new widget goes in front of the one before, so owned items A, B, C are shown as C,
        // B, A. The `_widgets` list keeps the order A, B, C.
        widget->Object().SetAsFirstSibling();
        widget->Initialize(item, slotIndex);
        // The handler sits on the widget's own event, so it needs no removal when the widget is
        // thrown away.
        widget->OnWidgetPressed.Add(Callback(&InventoryDialog::OnWidgetPressed));
        _widgets.push_back(widget);
    }
}

void InventoryDialog::ScrollToTop() {
    RectTransform::Of(*_widgetsParent).SetAnchoredPosition(Vec2(0));
}

void InventoryDialog::UpdatePurchaseBtn() {
    // Both the permission and the price are asked of the module, so a free purchase needs no
    // special case here.
    _buyRandomItemBtn->Interactable = _inventoryModule->HaveMoneyToPurchaseRandomItem();
    _buyRandomItemCost->SetText(_inventoryModule->GetPurchaseCost().ToString());
}

// The goals count a supply crate at its listed price, the tutorial's gift too: a newcomer's first crate is a step
// towards "Spend gems".
void InventoryDialog::BuyRandomItem() {
    // The new item is not handled here: it arrives through OnItemPurchased. The click is reported
    // even when the purchase is refused, but the goals count only a successful one.
    const bool isBought = SharedLogicCommand::InventoryModule::BuyRandomItem();
    AnalyticsLifetimeEventsHelper::SendUiItemClickEvent("BuyRandomItem");
    if (!isBought) return;
    ReportItemSpending(*_challengesController, _settings->InventoryRandomItemCost(),
                       Constants::ChallengeTypes::InventoryItemPurchase);
}

void InventoryDialog::ShowRewardDialog(const InventoryItem& item) {
    _uiManager->Show<PurchaseRewardDialog>(GuiScreenType::Dialog)->Initialize(item);
}

void InventoryDialog::OnSlotPressed(ItemCategory category, int32_t slotIndex) {
    ShowScreen(category, slotIndex);
    ScrollToTop();
}

void InventoryDialog::OnWidgetPressed(Ref<InventoryItemWidget> pressed) {
    // The buttons of the whole list are hidden first, the pressed widget's too, so that only one
    // widget ends up with its buttons open.
    for (const Ref<InventoryItemWidget>& widget : _widgets) widget->HideButtons();
    pressed->ShowButtons();
}

void InventoryDialog::OnItemPurchased(const InventoryItem& item) {
    // A random item may belong to another category than the one on show, so the screen moves to
    // the item's own category before the reward dialog opens over it.
    ShowCategoryOf(item);
    ScrollToTop();
    UpdatePurchaseBtn();
    ShowRewardDialog(item);
}

void InventoryDialog::OnItemScrapped(const InventoryItem& item) {
    // The list is not scrolled back, so the player can go on scrapping from the same place. A
    // change in hard currency refreshes the purchase button through its own event.
    ShowCategoryOf(item);
}

void InventoryDialog::OnItemUpgraded(const InventoryItem& item) {
    // The widgets write their level and figures only in Initialize, so an upgrade needs new ones.
    ShowCategoryOf(item);
    ShowRewardDialog(item);
}

// The chosen slot's number is kept, as long as the ship has that slot for the item.
void InventoryDialog::ShowCategoryOf(const InventoryItem& item) {
    ShowScreen(item.ItemCategory, UsableSlotIndex(item.ItemCategory));
}

// A locked slot is never chosen by a tap, and a new item could be fitted nowhere from it. The ship may have no slot at
// all for the category, and then the number stays.
int32_t InventoryDialog::UsableSlotIndex(ItemCategory category) const {
    // Say index 2 is chosen and the new item is armor, with only armor slot 0 unlocked. This test
    // fails for index 2, and the loop below returns 0.
    if (!_shipModule->IsLocked(category, _currentSlotIndex)) return _currentSlotIndex;
    for (const Ref<InventorySlotWidget>& slot : _slots) {
        // The order of `_slots` decides which one wins when several slots of the category are
        // unlocked.
        if (slot->Category() == category && !_shipModule->IsLocked(category, slot->Index())) return slot->Index();
    }
    return _currentSlotIndex;
}

}  // namespace ironwake
