#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "serialization/layouts/ship_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

class ShipsStoreModule;

// The mounting places of the player's ship: two for each category of item, of which the ship in use unlocks some.
class ShipModule final : public SharedLogicModule<ShipModuleState> {
public:
    // The category, the slot and its index. Raised at once, inside the command, and before an item that is mounted
    // for the first time gets its WasEquipped.
    Event<ItemCategory, ShipSlot, int32_t> OnSlotUpdated;

    // Empty for a value that names no category.
    std::span<const ShipSlot> GetSlots(ItemCategory category) const;
    const ShipSlot* GetSlot(ItemCategory category, int32_t index) const;
    // A slot that does not exist counts as locked.
    bool IsLocked(ItemCategory category, int32_t index) const;
    bool IsEquipped(const InventoryItem* item) const;

    // For other modules' commands. An item sent to a locked slot ends up in none, and that counts as success.
    bool EquipItem(InventoryItem& item, int32_t slotIndex);
    void UnEquipItem(const InventoryItem& item);
    // Locks and empties the slots that the ship in use lacks.
    void UpdateSlotsConfiguration();

    void MakeDefaultState() override;
    // The inventory and the store fill and lock these slots in their own default states.
    int32_t MakeDefaultStatePriority() const override { return 2; }
    std::vector<std::string_view> QueryNames() const override;

private:
    int32_t SlotIndexOf(const InventoryItem& item) const;

    Injected<ShipsStoreModule> _shipsStore;
};

}  // namespace ironwake
