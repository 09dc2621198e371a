/*
 * Fills in the cards of a tab and passes their presses on. A button press raises the item's
 * OnClick, which reaches both the item's own OnClickBuy hook and the body, and the body raises
 * OnBuy with the product's data.
 */
#include "screens/shop/tabbed/ui_premium_shop_item.h"

#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace ironwake {

REGISTER_COMPONENT(UiPremiumShopItem);
REGISTER_COMPONENT(UiPremiumShopTabBody);

void UiPremiumShopItem::Init(const PremiumShopItemVisualData& data) {
    if (_name) _name->SetText(data.Name);
    if (_description) _description->SetText(data.Description);
    if (_price) _price->SetText(data.Price);
    if (_icon) _icon->SetSprite(data.Icon);
    if (_button) WhileAlive(_button->OnClick, [this] { OnClick.Raise(); });
    WhileAlive(OnClick, [this, data] { OnClickBuy(data); });
}

void UiPremiumShopTabBody::AddItems(bool clear, const std::vector<PremiumShopItemVisualData>& items) {
    if (clear) Clear();
    for (const PremiumShopItemVisualData& data : items) {
        const Ref<UiPremiumShopItem> item = Instantiate(_itemTemplate, _itemsContainer);
        item->Object().Name = data.Def.Id;
        // The data is copied into the handler, because the caller's list need not live as long as
        // the card.
        WhileAlive(item->OnClick, [this, data] { OnBuy.Raise(data); });
        item->Init(data);
    }
}

void UiPremiumShopTabBody::Clear() {
    for (const Ref<SceneObject>& child : _itemsContainer->Children()) {
        // Children that are not product cards, such as decoration, stay in place.
        if (child->GetComponent<UiPremiumShopItem>()) child->DestroyImmediate();
    }
}

}  // namespace ironwake
