/*
 * Defines what a tabbed shop shows for a product and the two components that show it. The visual
 * data is prepared by the shop, handed to a tab body, and from there to one item per product. It
 * comes back unchanged through OnBuy when the player presses an item.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "shared_logic/definitions/economy_defs.h"

namespace ironwake {

class Button;
class Image;
class Label;
class Sprite;

struct PremiumShopItemVisualData {
    std::string Name;
    std::string Description;
    std::string Price;
    std::shared_ptr<Sprite> Icon;
    // Carried along with the texts so that whoever handles OnBuy can read the SkuId to charge for
    // without looking the product up again.
    PremiumShopItemDef Def;
};

// One product of the tabbed shop. A template may leave out any of its parts.
class UiPremiumShopItem : public Component {
public:
    Event<> OnClick;

    static void Fields(auto& self, auto&& field) {
        field("name", self._name);
        field("description", self._description);
        field("price", self._price);
        field("icon", self._icon);
        field("button", self._button);
    }

    virtual void Init(const PremiumShopItemVisualData& data);

protected:
    // A hook for derived items; it is called on a press in addition to the OnBuy event of the
    // body.
    virtual void OnClickBuy(const PremiumShopItemVisualData&) {}

private:
    Ref<Label> _name;
    Ref<Label> _description;
    Ref<Label> _price;
    Ref<Image> _icon;
    Ref<Button> _button;
};

// The products under one tab.
class UiPremiumShopTabBody : public Component {
public:
    Event<PremiumShopItemVisualData> OnBuy;

    static void Fields(auto& self, auto&& field) {
        field("itemTemplate", self._itemTemplate);
        field("itemsContainer", self._itemsContainer);
    }

    virtual void AddItems(bool clear, const std::vector<PremiumShopItemVisualData>& items);
    void Clear();

private:
    Ref<UiPremiumShopItem> _itemTemplate;
    Ref<SceneObject> _itemsContainer;
};

}  // namespace ironwake
