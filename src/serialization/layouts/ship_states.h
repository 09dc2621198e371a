#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/decimal.h"
#include "serialization/nilable.h"

// The player's ships, their equipment and their captains.

namespace ironwake {

// The kind of an item, and of the slots that take it.
enum class ItemCategory { heavy, light, torpedo, rockets, antiair, armor };

// One weapon or piece of armour that the player owns.
struct InventoryItem {
    NilableString Id = kNil;  // Of its definition.
    int32_t Level = 0;
    ironwake::ItemCategory ItemCategory{};
    int64_t UniqueId = 0;
    Decimal Bonus;       // A fraction of extra power, fixed when the item is made.
    int32_t Rarity = 0;  // 0 to 3.
    bool WasEquipped = false;

    // A command carries a copy of an item, which must find the player's own.
    bool operator==(const InventoryItem& other) const { return UniqueId == other.UniqueId; }

    static void Fields(auto& self, auto&& field) {
        field(0, "Id", self.Id);
        field(1, "Level", self.Level);
        field(2, "ItemCategory", self.ItemCategory);
        field(3, "UniqueId", self.UniqueId);
        field(4, "Bonus", self.Bonus);
        field(5, "Rarity", self.Rarity);
        field(6, "WasEquipped", self.WasEquipped);
    }
};

// Every owned item, in the order of acquisition.
struct InventoryModuleState {
    NilableList<InventoryItem> OwnedItems = kNil;
    int64_t CreatedItems = 0;  // Also the next unique id.
    int64_t PurchasedItems = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "OwnedItems", self.OwnedItems);
        field(1, "CreatedItems", self.CreatedItems);
        field(2, "PurchasedItems", self.PurchasedItems);
    }
};

// Names the owned item that sits in a slot.
struct ShipItem {
    int64_t UniqueId = 0;

    static void Fields(auto& self, auto&& field) { field(0, "UniqueId", self.UniqueId); }
};

// One mounting place of the equipped ship.
struct ShipSlot {
    std::optional<ShipItem> Item;
    bool IsLocked = false;

    bool IsEmpty() const { return !Item; }
    void FillTheSlot(ShipItem item) { Item = item; }
    void ClearTheSlot() { Item.reset(); }

    bool TryFillTheSlot(ShipItem item) {
        if (!IsEmpty() || IsLocked) return false;
        FillTheSlot(item);
        return true;
    }

    static void Fields(auto& self, auto&& field) {
        field(1, "Item", self.Item);
        field(2, "IsLocked", self.IsLocked);
    }
};

// The slots of each item category.
struct ShipModuleState {
    NilableList<ShipSlot> HeavySlots = kNil;
    NilableList<ShipSlot> LightSlots = kNil;
    NilableList<ShipSlot> TorpedoSlots = kNil;
    NilableList<ShipSlot> RocketsSlots = kNil;
    NilableList<ShipSlot> AntiAirSlots = kNil;
    NilableList<ShipSlot> ArmorSlots = kNil;

    static void Fields(auto& self, auto&& field) {
        field(0, "HeavySlots", self.HeavySlots);
        field(1, "LightSlots", self.LightSlots);
        field(2, "TorpedoSlots", self.TorpedoSlots);
        field(3, "RocketsSlots", self.RocketsSlots);
        field(4, "AntiAirSlots", self.AntiAirSlots);
        field(5, "ArmorSlots", self.ArmorSlots);
    }
};

// The ships bought, in order, and the one in use.
struct ShipsStoreModuleState {
    NilableList<std::string> PurchasedShips = kNil;
    NilableString EquippedShip = kNil;

    static void Fields(auto& self, auto&& field) {
        field(0, "PurchasedShips", self.PurchasedShips);
        field(1, "EquippedShip", self.EquippedShip);
    }
};

// One hired captain.
struct CaptainState {
    NilableString Id = kNil;

    static void Fields(auto& self, auto&& field) { field(0, "Id", self.Id); }
};

// The captains hired, in order, and the one on board.
struct CaptainsModuleState {
    NilableList<CaptainState> HiredCaptains = kNil;
    NilableString BoardCaptain = kNil;

    static void Fields(auto& self, auto&& field) {
        field(0, "HiredCaptains", self.HiredCaptains);
        field(1, "BoardCaptain", self.BoardCaptain);
    }
};

}  // namespace ironwake
