#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "serialization/layouts/ship_states.h"

// The data assets that give equipment its colours and pictures.
namespace ironwake {

class Sprite;

struct RarityColor {
    int32_t Rarity = 0;
    Color color = kWhite;
    // The same colour for a rich-text tag, without the '#'.
    std::string ColorHex;

    static void Fields(auto& self, auto&& field) {
        field("rarity", self.Rarity);
        field("color", self.color);
        field("colorHex", self.ColorHex);
    }
};

// The colour by which the player tells how rare an item is.
class InventoryRarityColors {
public:
    static void Fields(auto& self, auto&& field) {
        field("rarityColors", self._rarityColors);
        field("default", self._default);
    }

    const RarityColor& GetInfo(int32_t rarity) const;
    // That of an empty slot, and of a rarity that is not listed.
    const RarityColor& GetDefault() const { return _default; }

private:
    std::vector<RarityColor> _rarityColors;
    RarityColor _default;
};

struct InventorySlotIcon {
    ironwake::ItemCategory ItemCategory{};
    std::shared_ptr<ironwake::Sprite> Sprite;

    static void Fields(auto& self, auto&& field) {
        field("itemCategory", self.ItemCategory);
        field("sprite", self.Sprite);
    }
};

struct InventoryItemPicture {
    std::string Id;
    std::shared_ptr<ironwake::Sprite> Sprite;

    static void Fields(auto& self, auto&& field) {
        field("id", self.Id);
        field("sprite", self.Sprite);
    }
};

// The symbol of each category of equipment, and the picture of each item.
class InventorySlotIcons {
public:
    static void Fields(auto& self, auto&& field) {
        field("icons", self._icons);
        field("default", self._default);
        field("pictures", self._pictures);
    }

    std::shared_ptr<Sprite> GetIcon(ItemCategory category) const;
    std::shared_ptr<Sprite> GetDefault() const { return _default.Sprite; }
    // An item without a picture, such as one that the server has added, shows the symbol of its category.
    std::shared_ptr<Sprite> GetPicture(const InventoryItem& item) const;

private:
    std::vector<InventorySlotIcon> _icons;
    InventorySlotIcon _default;
    std::vector<InventoryItemPicture> _pictures;
};

}  // namespace ironwake
