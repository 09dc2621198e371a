/*
 * Finds colours and sprites in lists by key, with a fallback for a missing entry: pictures fall
 * back to the category's icon, and that to the default.
 */
#include "screens/shop/inventory/inventory_looks.h"

#include "foundation/core/collections/list_search.h"

namespace ironwake {

const RarityColor& InventoryRarityColors::GetInfo(int32_t rarity) const {
    const RarityColor* listed = FindBy(_rarityColors, &RarityColor::Rarity, rarity);
    // Refers into this object either way, so the result must not outlive it.
    return listed ? *listed : _default;
}

std::shared_ptr<Sprite> InventorySlotIcons::GetIcon(ItemCategory category) const {
    const InventorySlotIcon* icon = FindBy(_icons, &InventorySlotIcon::ItemCategory, category);
    return icon ? icon->Sprite : GetDefault();
}

std::shared_ptr<Sprite> InventorySlotIcons::GetPicture(const InventoryItem& item) const {
    const InventoryItemPicture* picture = FindBy(_pictures, &InventoryItemPicture::Id, std::string_view(item.Id));
    return picture ? picture->Sprite : GetIcon(item.ItemCategory);
}

}  // namespace ironwake
