/*
 * Keeps the player's stock of items, from the two starting ones through purchase, upgrade and
 * scrapping. A purchase picks a definition, fixed by a tutorial or drawn, and BuyItem then takes
 * the payment, rolls the rarity, appends the item and tries to mount it. Commands receive copies
 * of items, which FindOwned resolves by UniqueId to the entry in State.OwnedItems. Draws change
 * the random seed, so their order and number are part of the result.
 */
#include "shared_logic/modules/inventory_module.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "base/enum_names.h"
#include "foundation/core/collections/list_search.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/host/currency_reports.h"
#include "shared_logic/maths/hollin_mathf.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/kz_random_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/player_module.h"
#include "shared_logic/modules/ship_module.h"
#include "shared_logic/modules/tutorial_module.h"

namespace ironwake {
namespace {

// The features whose tutorials each give one item.
constexpr std::string_view kFirstTutorial = "Inventory";
constexpr std::string_view kSecondTutorial = "Inventory2";

}  // namespace

// The base call comes first so that the two starting items are added to the default state.
void InventoryModule::MakeDefaultState() {
    SharedLogicModule::MakeDefaultState();
    // Each returned reference is used at once, because the second CreateNewItem may move the
    // vector's storage and leave the first one dangling.
    _shipModule->EquipItem(CreateNewItem("turret_1", ItemCategory::light, 0, 0), 0);
    _shipModule->EquipItem(CreateNewItem("armor_1", ItemCategory::armor, 0, 0), 0);
}

InventoryItem& InventoryModule::CreateNewItem(std::string_view id, ItemCategory itemCategory, const Decimal& bonus,
                                              int32_t rarity) {
    // The id is taken before the counter moves: with the counter at 7 the new item gets 7 and the
    // counter becomes 8. Scrapping does not lower it, so short of a wrap no id comes back.
    const int64_t uniqueId = State.CreatedItems;
    HollinMathf::WrappingIncrement(State.CreatedItems);
    State.OwnedItems.push_back(
        {.Id = id, .ItemCategory = itemCategory, .UniqueId = uniqueId, .Bonus = bonus, .Rarity = rarity});
    return State.OwnedItems.back();
}

std::vector<InventoryItem> InventoryModule::GetOwnedItems(ItemCategory category) const {
    std::vector<InventoryItem> items;
    for (const InventoryItem& item : State.OwnedItems) {
        if (item.ItemCategory == category) items.push_back(item);
    }
    return items;
}

const InventoryItem* InventoryModule::GetItemByUniqueId(int64_t uniqueId) const {
    return FindBy(State.OwnedItems, &InventoryItem::UniqueId, uniqueId);
}

const InventoryItem* InventoryModule::GetItemInSlot(const ShipSlot& slot) const {
    // The slot's own copy serves as a key alone; the entry found in OwnedItems carries the current
    // level.
    return slot.Item ? GetItemByUniqueId(slot.Item->UniqueId) : nullptr;
}

InventoryItem* InventoryModule::FindOwned(const std::optional<InventoryItem>& item) {
    return item ? FindBy(State.OwnedItems, &InventoryItem::UniqueId, item->UniqueId) : nullptr;
}

ItemCategory InventoryModule::GetItemCategoryById(std::string_view id) const {
    const InventoryItem* item = FindBy(State.OwnedItems, &InventoryItem::Id, id);
    if (!item) throw std::out_of_range(fmt::format("The player owns no '{}'", id));
    return item->ItemCategory;
}

// Subscribers see the item as the command left it, or as it was if it has been scrapped in the meantime.
void InventoryModule::Announce(ScheduledAction<InventoryItem>& event, const InventoryItem& item) {
    // The lambda holds the item by value, because a reference into OwnedItems may be dangling by
    // the time it runs.
    event.ScheduleLive([this, item] {
        const InventoryItem* owned = GetItemByUniqueId(item.UniqueId);
        return owned ? *owned : item;
    });
}

BigInteger InventoryModule::GetPurchaseCost() const {
    return IsTutorialPurchase() ? 0 : _settings->InventoryRandomItemCost();
}

bool InventoryModule::HaveMoneyToPurchaseRandomItem() const {
    return _moneyModule->Hard() >= GetPurchaseCost();
}

bool InventoryModule::IsTutorialPurchase() const {
    return IsTutorialPurchase(kFirstTutorial) || IsTutorialPurchase(kSecondTutorial);
}

bool InventoryModule::IsTutorialPurchase(std::string_view feature) const {
    const FeatureLockDef* firstStep = FindBy(_defs->FeatureLockDefs, &FeatureLockDef::Feature, feature);
    if (!firstStep) throw std::out_of_range(fmt::format("The feature '{}' has no lock rows", feature));
    // The wave must match exactly: with a lock at wave 3 the free purchase is there at wave 3 and
    // gone at wave 4, even if the tutorial is unfinished.
    return _calculatorModule->GetAiWaveIndex() == firstStep->Wave && !_tutorialModule->IsFinished(feature);
}

bool InventoryModule::BuyRandomItem() {
    if (TryToMakeTutorialPurchase(kFirstTutorial, ItemCategory::torpedo)) return true;
    if (TryToMakeTutorialPurchase(kSecondTutorial, ItemCategory::heavy)) return true;

    std::vector<const InventoryItemDef*> candidates;
    for (const InventoryItemDef& def : _defs->InventoryItemDefs) {
        if (def.WaveLock <= _playerModule->MaxFinishedWave()) candidates.push_back(&def);
    }
    // As on the server, the last candidate is never drawn, and the draw is made even if the player cannot pay.
    const int32_t index = _randomModule->RandomInt(static_cast<int32_t>(candidates.size()) - 1);
    // With 5 candidates the index runs from 0 to 3. A single candidate gives RandomInt(0), so
    // index 0, and is chosen; with none, at() throws.
    return BuyItem(candidates.at(index)->Id);
}

bool InventoryModule::TryToMakeTutorialPurchase(std::string_view feature, ItemCategory category) {
    if (!IsTutorialPurchase(feature)) return false;

    // The first row of the category wins, so the order of the definition table decides which item
    // the tutorial gives.
    const InventoryItemDef* def = FindBy(_defs->InventoryItemDefs, &InventoryItemDef::ItemCategory, category);
    if (!def) throw std::out_of_range(fmt::format("The tutorial needs a {} item", EnumName(category)));
    return BuyItem(def->Id);
}

bool InventoryModule::BuyItem(std::string_view defId) {
    const InventoryItemDef* def = _defs->InventoryItemDefs.Find(defId);
    if (!def) return false;
    const BigInteger price = GetPurchaseCost();
    // A free purchase skips the spending altogether. A refused payment leaves here, before the
    // rarity roll and before any item exists.
    if (price != 0 && !_moneyModule->SpendHard(price)) return false;

    const int32_t rarity = CalculateRarity();
    const Decimal bonus = _calculatorModule->GetNewInventoryItemBonus();
    InventoryItem& item = CreateNewItem(defId, def->ItemCategory, bonus, rarity);
    Reports().CurrencySpent("Hard", defId, price.ToString(), Constants::AnalyticsSource::BuyRandomItem, "0");
    HollinMathf::WrappingIncrement(State.PurchasedItems);
    Announce(OnItemPurchased, item);
    TryToEquipPurchasedItem(item);
    return true;
}

// 5, 10, 35 and 50 percent.
int32_t InventoryModule::CalculateRarity() {
    // The roll runs from 0 to 199, so each number is worth half a percent: 0 to 9 give rarity 3,
    // 10 to 29 give 2, 30 to 99 give 1 and the rest 0.
    const int32_t roll = _randomModule->RandomInt(200);
    if (roll < 10) return 3;
    if (roll < 30) return 2;
    return roll < 100 ? 1 : 0;
}

void InventoryModule::TryToEquipPurchasedItem(InventoryItem& inventoryItem) {
    // The index counts within the slots of this category. When none is empty, the item just stays
    // in the stock.
    const int index = FirstIndex(_shipModule->GetSlots(inventoryItem.ItemCategory), &ShipSlot::IsEmpty);
    if (index >= 0) _shipModule->EquipItem(inventoryItem, index);
}

int32_t InventoryModule::GetItemMaxLevel(const InventoryItem& item) const {
    const InventoryItemDef* def = _defs->InventoryItemDefs.Find(item.Id);
    // UpgradePowers has one entry per level starting at 0, so 6 entries make level 5 the highest.
    // An unknown definition gives 0, which IsMaxLevel takes as fully upgraded.
    return def ? static_cast<int32_t>(def->UpgradePowers.size()) - 1 : 0;
}

int32_t InventoryModule::GetUpgradeCost(const InventoryItem* item) const {
    const InventoryItem* owned = item ? GetItemByUniqueId(item->UniqueId) : nullptr;
    if (!owned || IsMaxLevel(*owned)) return -1;
    // Costs are indexed by the level to be reached: an item at level 2 pays UpgradeCosts[3].
    return _defs->InventoryItemDefs.At(owned->Id).UpgradeCosts.at(owned->Level + 1);
}

bool InventoryModule::UpgradeItem(const std::optional<InventoryItem>& item) {
    InventoryItem* owned = FindOwned(item);
    if (!owned) return false;
    const int32_t cost = GetUpgradeCost(owned);
    if (!_moneyModule->SpendHard(cost)) return false;

    // The level rises after the payment has gone through, and the report below carries the new
    // level.
    HollinMathf::WrappingIncrement(owned->Level);
    Announce(OnItemUpgraded, *owned);
    Reports().CurrencySpent("Hard", item->Id, std::to_string(cost), Constants::AnalyticsSource::InventoryItemUpgrade,
                            std::to_string(owned->Level));
    return true;
}

// A slot that held the item keeps its id, as it does on the server.
bool InventoryModule::ScrapItem(const std::optional<InventoryItem>& item) {
    if (!FindOwned(item)) return false;

    State.OwnedItems.erase(std::ranges::find(State.OwnedItems, *item));
    // A flat sum, whatever was spent on the item. The lines below use the caller's copy, since the
    // stored entry is gone.
    const int32_t profit = _settings->InventoryScrapProfit();
    _moneyModule->AddHard(profit);
    Reports().CurrencyGain("Hard", item->Id, std::to_string(profit), Constants::AnalyticsSource::ScrapItem);
    OnItemScrapped.Schedule(*item);
    return true;
}

bool InventoryModule::EquipItem(const std::optional<InventoryItem>& item, int32_t slotIndex) {
    InventoryItem* owned = FindOwned(item);
    // The ship gets the stored entry and not the caller's copy, whose level may be out of date.
    return owned && _shipModule->EquipItem(*owned, slotIndex);
}

std::vector<std::string_view> InventoryModule::QueryNames() const {
    return {"GetOwnedItems",
            "GetItemByUniqueId",
            "GetItemInSlot",
            "GetItemCategoryById",
            "GetAmountOfReceivedItems",
            "GetPurchaseCost",
            "HaveMoneyToPurchaseRandomItem",
            "IsTutorialPurchase",
            "GetItemMaxLevel",
            "IsMaxLevel",
            "GetUpgradeCost"};
}

}  // namespace ironwake
