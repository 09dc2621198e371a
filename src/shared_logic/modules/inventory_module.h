#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "serialization/layouts/ship_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

class CalculatorModule;
class IronwakeSettingsModule;
class KZRandomModule;
class MoneyModule;
class PlayerModule;
class ShipModule;
class TutorialModule;

// The weapons and armour that the player owns: drawn at random for hard currency, then upgraded, mounted or scrapped.
// A pointer to an item lasts only until the next command. To remember an item, keep its UniqueId.
class InventoryModule final : public SharedLogicModule<InventoryModuleState> {
public:
    ScheduledAction<InventoryItem> OnItemPurchased{ScheduledActionCaller()};
    ScheduledAction<InventoryItem> OnItemScrapped{ScheduledActionCaller()};
    ScheduledAction<InventoryItem> OnItemUpgraded{ScheduledActionCaller()};

    const std::vector<InventoryItem>& GetOwnedItems() const { return State.OwnedItems; }
    std::vector<InventoryItem> GetOwnedItems(ItemCategory category) const;
    const InventoryItem* GetItemByUniqueId(int64_t uniqueId) const;
    // Null for an empty slot, and for one whose item has been scrapped: read slots through this.
    const InventoryItem* GetItemInSlot(const ShipSlot& slot) const;
    // Throws unless an item of this definition is owned.
    ItemCategory GetItemCategoryById(std::string_view id) const;
    int64_t GetAmountOfReceivedItems() const { return State.CreatedItems; }

    BigInteger GetPurchaseCost() const;
    bool HaveMoneyToPurchaseRandomItem() const;
    // The tutorial's two purchases are fixed and free.
    bool IsTutorialPurchase() const;
    bool IsTutorialPurchase(std::string_view feature) const;

    int32_t GetItemMaxLevel(const InventoryItem& item) const;
    bool IsMaxLevel(const InventoryItem& item) const { return item.Level >= GetItemMaxLevel(item); }
    // The price of the next level of the player's own copy, or -1 when there is none to buy.
    int32_t GetUpgradeCost(const InventoryItem* item) const;

    void MakeDefaultState() override;
    std::vector<std::string_view> QueryNames() const override;

private:
    friend CommandDispatcher;
    bool BuyRandomItem();
    bool UpgradeItem(const std::optional<InventoryItem>& item);
    bool ScrapItem(const std::optional<InventoryItem>& item);
    bool EquipItem(const std::optional<InventoryItem>& item, int32_t slotIndex);

    bool TryToMakeTutorialPurchase(std::string_view feature, ItemCategory category);
    bool BuyItem(std::string_view defId);
    int32_t CalculateRarity();
    InventoryItem& CreateNewItem(std::string_view id, ItemCategory itemCategory, const Decimal& bonus, int32_t rarity);
    void TryToEquipPurchasedItem(InventoryItem& inventoryItem);
    InventoryItem* FindOwned(const std::optional<InventoryItem>& item);
    void Announce(ScheduledAction<InventoryItem>& event, const InventoryItem& item);

    Injected<ShipModule> _shipModule;
    Injected<MoneyModule> _moneyModule;
    Injected<KZRandomModule> _randomModule;
    Injected<IronwakeSettingsModule> _settings;
    Injected<CalculatorModule> _calculatorModule;
    Injected<PlayerModule> _playerModule;
    Injected<TutorialModule> _tutorialModule;
};

}  // namespace ironwake
