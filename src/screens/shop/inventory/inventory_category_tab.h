#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "serialization/layouts/ship_states.h"

namespace ironwake {

class Button;
class Image;
class InventoryModule;
class Label;
class Sprite;

// Names a category of equipment, and is greyed while the player owns nothing of it. The inventory screen heads its
// columns of slots with these, and chooses by the slots alone.
class InventoryCategoryTab final : public Component {
public:
    Event<ironwake::ItemCategory> OnTabPressed;

    static void Fields(auto& self, auto&& field) {
        field("itemCategory", self._itemCategory);
        field("activeTabSprite", self._activeTabSprite);
        field("unactiveTabSprite", self._unactiveTabSprite);
        field("tabButton", self._tabButton);
        field("tabBack", self._tabBack);
        field("tabCaption", self._tabCaption);
    }

    ironwake::ItemCategory ItemCategory() const { return _itemCategory; }
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive);

private:
    void OnEnable() override;
    void UpdateTabInteractable();

    ironwake::ItemCategory _itemCategory{};
    std::shared_ptr<Sprite> _activeTabSprite;
    std::shared_ptr<Sprite> _unactiveTabSprite;
    Ref<Button> _tabButton;
    Ref<Image> _tabBack;
    Ref<Label> _tabCaption;
    Injected<InventoryModule> _inventoryModule;
    bool _isActive = false;
};

}  // namespace ironwake
