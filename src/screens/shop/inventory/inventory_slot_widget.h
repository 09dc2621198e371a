/*
 * Declares the widget for one slot, named by a category and an index that come through Fields and
 * have no setter here. The widget keeps no copy of the fitted item or of the lock, and looks both
 * up when it needs them. Its owner listens to OnSlotPressed and marks the chosen slot through
 * ActivateSlot and DeactivateSlot.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "serialization/layouts/ship_states.h"

namespace ironwake {

class CalculatorModule;
class Image;
class InventoryModule;
class InventoryRarityColors;
class InventorySlotIcons;
class Label;
class ShipModule;
class UIManager;

// One mounting place of the ship, with what is fitted there. A locked one explains itself instead of being chosen.
class InventorySlotWidget final : public Component {
public:
    // Sends category and index together, since an index alone does not tell slots of different
    // categories apart.
    Event<ItemCategory, int32_t> OnSlotPressed;

    static void Fields(auto& self, auto&& field) {
        field("category", self._category);
        field("index", self._index);
        field("activeSlotIndicator", self._activeSlotIndicator);
        field("level", self._level);
        field("power", self._power);
        field("slotIcon", self._slotIcon);
        field("itemPicture", self._itemPicture);
        field("lock", self._lock);
        field("unavailableBackColor", self._unavailableBackColor);
    }

    ItemCategory Category() const { return _category; }
    int32_t Index() const { return _index; }

    // Can be called repeatedly, as it derives the whole look afresh, but it leaves the active
    // indicator alone.
    void UpdateWiget();
    // Knows nothing of other slots, so whoever activates one must deactivate the one before.
    void ActivateSlot() { _activeSlotIndicator->SetActive(true); }
    void DeactivateSlot() { _activeSlotIndicator->SetActive(false); }

private:
    void OnEnable() override;
    bool IsLocked() const;
    void ShowItem(const InventoryItem& item);
    void OnBtnPressed();
    void ShowUnavaliableMsg();

    ItemCategory _category{};
    int32_t _index = 0;
    Ref<SceneObject> _activeSlotIndicator;
    Ref<Label> _level;
    Ref<Label> _power;
    Ref<Image> _slotIcon;
    Ref<Image> _itemPicture;
    Ref<SceneObject> _lock;
    Color _unavailableBackColor = kBlack;
    Injected<ShipModule> _shipModule;
    Injected<InventoryModule> _inventoryModule;
    Injected<InventoryRarityColors> _rarityColors;
    Injected<InventorySlotIcons> _slotIcons;
    Injected<CalculatorModule> _calculator;
    Injected<UIManager> _uiManager;
};

}  // namespace ironwake
