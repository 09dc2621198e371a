/*
 * Keeps the slots in which the player's items are mounted, and opens or locks them by the row of
 * the ship in use. Lookups, commands and locking go through one table, which ties a category to
 * its slot list in the state and to its count in the ship's row. An item is found by its unique
 * id, in the slots of its own category. The default state must create the slots before
 * UpdateSlotsConfiguration runs, because that only walks the slots that are there.
 */
#include "shared_logic/modules/ship_module.h"

#include <iterator>

#include "foundation/core/collections/list_search.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/ships_store_module.h"

namespace ironwake {
namespace {

constexpr size_t kSlotsPerCategory = 2;

// Where the state keeps the slots of a category, and where a ship's row says how many of them are usable.
struct SlotGroup {
    ItemCategory Category;
    NilableList<ShipSlot> ShipModuleState::*Slots;
    int32_t ShipsStoreDef::*UsableCount;
};

// A category without a row here gets an empty span from SlotsOf, so GetSlot returns null, IsLocked
// says true and EquipItem refuses.
constexpr SlotGroup kSlotGroups[] = {
    {ItemCategory::heavy, &ShipModuleState::HeavySlots, &ShipsStoreDef::HeavySlots},
    {ItemCategory::light, &ShipModuleState::LightSlots, &ShipsStoreDef::LightSlots},
    {ItemCategory::torpedo, &ShipModuleState::TorpedoSlots, &ShipsStoreDef::TorpedoSlots},
    {ItemCategory::rockets, &ShipModuleState::RocketsSlots, &ShipsStoreDef::RocketSlots},
    {ItemCategory::antiair, &ShipModuleState::AntiAirSlots, &ShipsStoreDef::AntiairSlots},
    {ItemCategory::armor, &ShipModuleState::ArmorSlots, &ShipsStoreDef::ArmorSlots},
};

// Serves both the const queries and the commands: the span's element type follows the constness of
// the state passed in.
auto SlotsOf(auto& state, ItemCategory category) {
    const SlotGroup* group = FindBy(kSlotGroups, &SlotGroup::Category, category);
    using Slots = decltype(std::span(state.HeavySlots));
    return group ? Slots(state.*group->Slots) : Slots();
}

}  // namespace

void ShipModule::MakeDefaultState() {
    for (const SlotGroup& group : kSlotGroups) State.*group.Slots = std::vector<ShipSlot>(kSlotsPerCategory);
}

std::span<const ShipSlot> ShipModule::GetSlots(ItemCategory category) const {
    return SlotsOf(State, category);
}

const ShipSlot* ShipModule::GetSlot(ItemCategory category, int32_t index) const {
    const std::span<const ShipSlot> slots = GetSlots(category);
    return index >= 0 && index < std::ssize(slots) ? &slots[index] : nullptr;
}

bool ShipModule::IsLocked(ItemCategory category, int32_t index) const {
    const ShipSlot* slot = GetSlot(category, index);
    return !slot || slot->IsLocked;
}

bool ShipModule::IsEquipped(const InventoryItem* item) const {
    return item && SlotIndexOf(*item) >= 0;
}

// Negative when the item is in no slot, which IsEquipped and UnEquipItem rely on.
int32_t ShipModule::SlotIndexOf(const InventoryItem& item) const {
    const auto holdsItem = [&item](const ShipSlot& slot) { return slot.Item && slot.Item->UniqueId == item.UniqueId; };
    return FirstIndex(GetSlots(item.ItemCategory), holdsItem);
}

bool ShipModule::EquipItem(InventoryItem& item, int32_t slotIndex) {
    // Checked before anything changes, so that a bad index leaves the item where it was.
    if (!GetSlot(item.ItemCategory, slotIndex)) return false;

    // Keeps an item from sitting in two slots. Moving it from slot 0 to slot 1 raises
    // OnSlotUpdated for 0 first and then for 1.
    UnEquipItem(item);
    ShipSlot& slot = SlotsOf(State, item.ItemCategory)[slotIndex];
    slot.ClearTheSlot();
    const bool isPlaced = slot.TryFillTheSlot({item.UniqueId});
    // Raised even if the slot took nothing, because its former item is gone by now.
    OnSlotUpdated.Raise(item.ItemCategory, slot, slotIndex);
    if (isPlaced) item.WasEquipped = true;
    return true;
}

void ShipModule::UnEquipItem(const InventoryItem& item) {
    const int32_t index = SlotIndexOf(item);
    if (index < 0) return;

    ShipSlot& slot = SlotsOf(State, item.ItemCategory)[index];
    slot.ClearTheSlot();
    OnSlotUpdated.Raise(item.ItemCategory, slot, index);
}

void ShipModule::UpdateSlotsConfiguration() {
    const ShipsStoreDef& ship = _defs->ShipsStoreDefs.At(_shipsStore->GetEquipped());
    for (const SlotGroup& group : kSlotGroups) {
        int32_t index = 0;
        for (ShipSlot& slot : State.*group.Slots) {
            // With a usable count of 1, index 0 stays open and index 1 is locked; a count of 0
            // locks both.
            slot.IsLocked = index++ >= ship.*group.UsableCount;
            if (slot.IsLocked) slot.ClearTheSlot();
        }
    }
}

std::vector<std::string_view> ShipModule::QueryNames() const {
    return {"GetSlots", "GetSlot", "IsLocked", "IsEquipped"};
}

}  // namespace ironwake
