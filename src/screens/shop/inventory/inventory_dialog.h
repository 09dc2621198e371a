/*
 * Lets the player choose a slot, see the owned items that fit it and buy random ones. ShowScreen
 * is the one way to change what is listed; the handlers for inventory events reach it through
 * ShowCategoryOf, which first looks for a slot number the ship can use. The item widgets are
 * copies of a template and last only until the next ShowScreen, so a reference to one should not
 * be kept beyond that.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "serialization/layouts/ship_states.h"

namespace ironwake {

class Button;
class ChallengesController;
class Image;
class InventoryItemWidget;
class InventoryModule;
class InventorySlotWidget;
class IronwakeSettingsModule;
class Label;
class MoneyModule;
class ShipModule;
class ShipsStoreModule;
class TutorialModule;
class UIManager;

// Where the player fits out the ship: its slots, one of them chosen, the owned items that suit that slot, and the
// button that buys a random new one.
class InventoryDialog final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("slots", self._slots);
        field("widgetTemplate", self._widgetTemplate);
        field("widgetsParent", self._widgetsParent);
        field("buyRandomItemBtn", self._buyRandomItemBtn);
        field("buyRandomItemCost", self._buyRandomItemCost);
        field("shipPicture", self._shipPicture);
        field("slotCaption", self._slotCaption);
        field("emptyNotice", self._emptyNotice);
    }

    // Chooses a slot, and lists the items of its category, the newest first.
    void ShowScreen(ItemCategory category, int32_t slotIndex);

private:
    void OnEnable() override;
    void RemoveWidgets();
    // Appends to `_widgets` without clearing it, so RemoveWidgets has to come first or the old
    // entries stay in the list.
    void SpawnWidgets(ItemCategory category, int32_t slotIndex);
    void ScrollToTop();
    void UpdatePurchaseBtn();
    void BuyRandomItem();
    void ShowRewardDialog(const InventoryItem& item);
    void ShowCategoryOf(const InventoryItem& item);
    // Only suggests a number and changes no state. The result can still be a locked slot when the
    // category has no open one.
    int32_t UsableSlotIndex(ItemCategory category) const;

    void OnSlotPressed(ItemCategory category, int32_t slotIndex);
    void OnWidgetPressed(Ref<InventoryItemWidget> pressed);
    void OnItemPurchased(const InventoryItem& item);
    void OnItemScrapped(const InventoryItem& item);
    void OnItemUpgraded(const InventoryItem& item);

    // The slots of the different categories share this list, so a slot is identified by its
    // category and index together.
    std::vector<Ref<InventorySlotWidget>> _slots;
    Ref<InventoryItemWidget> _widgetTemplate;
    Ref<SceneObject> _widgetsParent;
    Ref<Button> _buyRandomItemBtn;
    Ref<Label> _buyRandomItemCost;
    Ref<Image> _shipPicture;
    Ref<Label> _slotCaption;
    Ref<SceneObject> _emptyNotice;
    Injected<InventoryModule> _inventoryModule;
    Injected<MoneyModule> _moneyModule;
    Injected<ShipModule> _shipModule;
    Injected<ShipsStoreModule> _shipsStore;
    Injected<UIManager> _uiManager;
    Injected<ChallengesController> _challengesController;
    Injected<TutorialModule> _tutorialModule;
    Injected<IronwakeSettingsModule> _settings;
    // Owns no items, just their widgets, in the order the inventory gives them, which is the
    // reverse of the order on screen.
    std::vector<Ref<InventoryItemWidget>> _widgets;
    // Counts from 0 within a category. The category is not stored beside it, so the number alone
    // doesn't identify a slot.
    int32_t _currentSlotIndex = 0;
};

}  // namespace ironwake
