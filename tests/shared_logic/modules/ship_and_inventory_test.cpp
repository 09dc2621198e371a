/*
 * Covers what the player owns and mounts: buying, upgrading, scrapping and equipping items, and
 * changing ships and captains. Items live in the inventory's list under a unique id, while the
 * ship's slots say where they are mounted. Commands carry their own copy of an item, but the owned
 * one decides. A new player holds the turret as item 0 and the armor as item 1, so the next item
 * is 2. The seed after a purchase tells how many draws it took.
 */
#include <fmt/core.h>

#include <map>
#include <set>

#include "shared_logic/modules/captains_module.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/ship_module.h"
#include "shared_logic/modules/ships_store_module.h"
#include "support/module_test.h"

namespace ironwake {
namespace {

class InventoryTest : public ModuleTest {
protected:
    InventoryTest() {
        // Fish is the last row open to a new player, since cannon waits for a later wave; the row
        // in that place is left out of random drops. The two rows with costs list the price of
        // reaching each level, starting with 0 for level 0.
        SetRows(Defs.InventoryItemDefs, R"([
            {"Id": "armor_1", "ItemCategory": "armor", "UpgradePowers": [1, 2, 3], "UpgradeCosts": [0, 5, 8]},
            {"Id": "late", "ItemCategory": "rockets", "WaveLock": 1},
            {"Id": "turret_1", "ItemCategory": "light", "UpgradePowers": [1, 2], "UpgradeCosts": [0, 1]},
            {"Id": "fish", "ItemCategory": "torpedo"}, {"Id": "cannon", "ItemCategory": "heavy", "WaveLock": 9}])");
        SetRows(Defs.ShipsStoreDefs, R"([
            {"Id": "ship_constellation", "Cost": 1, "LightSlots": 2, "ArmorSlots": 1, "TorpedoSlots": 1},
            {"Id": "sloop", "Cost": 30, "LightSlots": 1, "ArmorSlots": 9, "RocketSlots": 1}, {"Id": "raft"}])");
    }

    InventoryModule& Inventory() { return Get<InventoryModule>(); }
    ShipModule& Ship() { return Get<ShipModule>(); }
    // Returns a copy, and uses the unique id as the position in the list. The two agree only until
    // an item is scrapped.
    InventoryItem Item(int64_t uniqueId) { return Inventory().State.OwnedItems.at(uniqueId); }

    // "#" is a locked slot, "-" a free one, and a digit the id of an item.
    std::string Slots(ItemCategory category) {
        std::string text;
        for (const ShipSlot& slot : Ship().GetSlots(category)) {
            text += slot.Item ? std::to_string(slot.Item->UniqueId) : slot.IsLocked ? "#" : "-";
        }
        return text;
    }
};

TEST_F(InventoryTest, APurchaseDrawsTheItemThenItsRarityAndMountsIt) {
    Purse().Hard = 20;
    InventoryItem announced;
    const Subscription subscription =
        Inventory().OnItemPurchased.Subscribe([&](const InventoryItem& item) { announced = item; });
    EXPECT_TRUE(Run(InventoryModule_BuyRandomItem{}));

    // The first draw, about 0.64, falls in the upper half and picks the second of the two rows
    // that can drop. The second draw sets the rarity, which leaves the seed at 100947.
    EXPECT_EQ(announced.Id, "turret_1");
    EXPECT_EQ(announced.Rarity, 1);
    EXPECT_EQ(announced.Bonus.ToString(), "0.1");
    EXPECT_TRUE(announced.WasEquipped);
    EXPECT_EQ(Slots(ItemCategory::light), "02");
    EXPECT_EQ(Seed(), 100947);
    EXPECT_EQ(Purse().Hard, 0);
    EXPECT_THAT(Reported(), ElementsAre("spend Hard turret_1 20 BuyRandomItem 0"));
}

TEST_F(InventoryTest, APurchaseThatCannotBePaidHasStillDrawn) {
    Purse().Hard = 19;
    EXPECT_FALSE(Run(InventoryModule_BuyRandomItem{}));
    // One draw has been taken, for the item; the rarity is not drawn when the payment fails. A
    // replay of the command must move the seed in the same way.
    EXPECT_EQ(Seed(), 149690);
    EXPECT_EQ(Inventory().GetAmountOfReceivedItems(), 2);
}

TEST_F(InventoryTest, LockedRowsAndTheLastUnlockedRowNeverDrop) {
    Purse().Hard = 20 * 2000;
    std::set<std::string> ids;
    std::map<int32_t, int> rarities;
    // The purse holds the price of exactly 2000 items and the loop ends at the first refused
    // purchase. The player's fixed seed makes the counts repeatable, so a tolerance of 50 can
    // hold.
    while (Run(InventoryModule_BuyRandomItem{})) {
        ids.insert(Inventory().GetOwnedItems().back().Id);
        ++rarities[Inventory().GetOwnedItems().back().Rarity];
    }
    EXPECT_THAT(ids, ElementsAre("armor_1", "turret_1"));
    for (auto [rarity, count] : {std::pair{0, 1000}, {1, 700}, {2, 200}, {3, 100}})
        EXPECT_NEAR(rarities[rarity], count, 50);
}

TEST_F(InventoryTest, TheTutorialsItemsAreFixedAndFreeUntilItIsDone) {
    Get<EnemyWavesModule>().SetSubWaveNum(3);
    EXPECT_TRUE(Run(InventoryModule_BuyRandomItem{}));
    // The tutorial names the item, so the single draw is the rarity's.
    EXPECT_EQ(Seed(), 149690);
    Run(TutorialModule_FinishStep{"Inventory", 0});
    EXPECT_EQ(Inventory().GetPurchaseCost(), 20);

    Get<EnemyWavesModule>().SetSubWaveNum(5);
    EXPECT_TRUE(Run(InventoryModule_BuyRandomItem{}));
    EXPECT_THAT(Reported(), ElementsAre("spend Hard fish 0 BuyRandomItem 0", "spend Hard cannon 0 BuyRandomItem 0"));
    EXPECT_EQ(Slots(ItemCategory::torpedo), "2#");
    // Cannon is given in spite of its wave lock. The ship has no open heavy slot, so it stays
    // unmounted as item 3.
    EXPECT_EQ(Slots(ItemCategory::heavy), "##");
    EXPECT_FALSE(Item(3).WasEquipped);
}

TEST_F(InventoryTest, AnUpgradeGoesByTheOwnedCopyWhateverTheCommandClaims) {
    const InventoryItem stale = Item(1);
    Purse().Hard = 12;
    EXPECT_TRUE(Run(InventoryModule_UpgradeItem{stale}));
    EXPECT_THAT(Reported(), ElementsAre("spend Hard armor_1 5 InventoryItemUpgrade 1"));
    // The stale copy still says level 0, but the price quoted is 8, that of the owned armor's next
    // level. With 7 Hard left the upgrade is refused.
    EXPECT_EQ(Inventory().GetUpgradeCost(&stale), 8);
    EXPECT_TRUE(Refuses(InventoryModule_UpgradeItem{stale}));

    Purse().Hard = 100;
    // The unique id decides: the command says turret_1, but item 1 is the armor, so 8 is charged
    // and 92 remain. Level 2 is the last in the cost list, so another upgrade is refused.
    EXPECT_TRUE(Run(InventoryModule_UpgradeItem{InventoryItem{.Id = "turret_1", .UniqueId = 1}}));
    EXPECT_EQ(Purse().Hard, 92);
    EXPECT_TRUE(Refuses(InventoryModule_UpgradeItem{stale}));
    EXPECT_EQ(Item(1).Level, 2);
}

TEST_F(InventoryTest, AnItemIsScrappedOnce) {
    const InventoryItem turret = Item(0);
    Listen(Inventory().OnItemScrapped, "scrapped");
    EXPECT_TRUE(Run(InventoryModule_ScrapItem{turret}));
    EXPECT_TRUE(Refuses(InventoryModule_ScrapItem{turret}));
    EXPECT_EQ(Purse().Hard, 1);
    EXPECT_THAT(Heard(), ElementsAre("scrapped turret_1"));
    EXPECT_THAT(Reported(), ElementsAre("gain Hard turret_1 1 ScrapItem"));
}

// The commands of the log are replayed at start-up, and their events wait for the first command of the session. An
// item scrapped among them is no longer there to be read when its purchase and its upgrade are delivered.
TEST_F(InventoryTest, AnItemScrappedBeforeItsEventsAreDeliveredIsAnnouncedAsItWas) {
    Purse().Hard = 21;
    const InventoryItem item{.Id = "turret_1", .UniqueId = 2};
    std::vector<Command> log;
    const auto logged = [&](const auto& arguments) {
        // Serial numbers must follow on from the core's current one, so the size of the log is
        // added before the command joins it.
        log.push_back(
            {Now.Ticks, Core().CommandSerialNumber() + 1 + static_cast<int32_t>(log.size()), PackCommand(arguments)});
    };
    logged(InventoryModule_BuyRandomItem{});
    logged(InventoryModule_UpgradeItem{item});
    logged(InventoryModule_ScrapItem{item});
    Core().ApplyCommands(log);
    ASSERT_EQ(Inventory().GetItemByUniqueId(2), nullptr);
    ASSERT_EQ(Purse().Hard, 1);

    std::vector<std::string> announced;
    const auto keep = [&](std::string name) {
        return [&announced, name](const InventoryItem& each) {
            announced.push_back(
                fmt::format("{} {} {} level {}", name, each.UniqueId, std::string(each.Id), each.Level));
        };
    };
    // Subscribing after the log has run is early enough, because its events are still waiting.
    // Each carries the item as it was at that moment, hence level 0 and then level 1 for an item
    // already gone.
    const Subscription purchased = Inventory().OnItemPurchased.Subscribe(keep("purchased"));
    const Subscription upgraded = Inventory().OnItemUpgraded.Subscribe(keep("upgraded"));
    const int32_t hash = Core().GetStateControlHash();
    DeliverEvents();

    EXPECT_THAT(announced, ElementsAre("purchased 2 turret_1 level 0", "upgraded 2 turret_1 level 1"));
    EXPECT_EQ(Core().GetStateControlHash(), hash);
}

TEST_F(InventoryTest, MountingMovesDisplacesAndLosesToALockedSlot) {
    Inventory().State.OwnedItems.push_back({.Id = "turret_1", .ItemCategory = ItemCategory::light, .UniqueId = 2});
    Listen(Ship().OnSlotUpdated, "slot");
    EXPECT_TRUE(Run(InventoryModule_EquipItem{Item(0), 1}));
    EXPECT_EQ(Slots(ItemCategory::light), "-0");
    EXPECT_THAT(Heard(), ElementsAre("slot light 0", "slot light 1"));

    // The slot event comes before the item is marked as equipped, so a listener can tell a first
    // mounting from a later one.
    Subscription firstTime = Ship().OnSlotUpdated.Subscribe([&](auto...) { EXPECT_FALSE(Item(2).WasEquipped); });
    EXPECT_TRUE(Run(InventoryModule_EquipItem{Item(2), 1}));
    firstTime.Reset();
    EXPECT_EQ(Slots(ItemCategory::light), "-2");
    EXPECT_THAT(Heard(), ElementsAre("slot light 1"));
    EXPECT_TRUE(Item(2).WasEquipped);

    // Slot 1 of armor is locked. The command still succeeds, and the armor leaves slot 0 without
    // landing in the other.
    EXPECT_TRUE(Run(InventoryModule_EquipItem{Item(1), 1}));
    EXPECT_EQ(Slots(ItemCategory::armor), "-#");
}

TEST_F(InventoryTest, AnotherShipIsBoughtOnceAndBringsItsOwnSlots) {
    Listen(Get<ShipsStoreModule>().OnShipPurchased, "bought");
    Listen(Get<ShipsStoreModule>().OnShipEquipped, "equipped");
    Listen(Get<MoneyModule>().OnNoMoney, "short of");
    Run(InventoryModule_EquipItem{Item(0), 1});
    Purse().Hard = 29;
    EXPECT_TRUE(Refuses(ShipsStoreModule_Purchase{"sloop"}));
    EXPECT_TRUE(Refuses(ShipsStoreModule_Equip{"sloop"}));

    Purse().Hard = 60;
    EXPECT_TRUE(Run(ShipsStoreModule_Purchase{"sloop"}));
    for (const char* id : {"sloop", "raft"}) EXPECT_TRUE(Refuses(ShipsStoreModule_Purchase{id}));
    EXPECT_EQ(Slots(ItemCategory::light), "-0");
    EXPECT_TRUE(Run(ShipsStoreModule_Equip{"sloop"}));
    EXPECT_EQ(Slots(ItemCategory::light) + Slots(ItemCategory::armor) + Slots(ItemCategory::rockets), "-#1--#");
    // The failed purchase is not among the events: being short of Hard is refused here without the
    // shortage event that the test also listens for.
    EXPECT_THAT(Heard(), ElementsAre("bought sloop", "equipped sloop"));
    EXPECT_THAT(Reported(), ElementsAre("spend Hard sloop 30 PurchaseShip 0"));
    EXPECT_EQ(Purse().Hard, 30);

    // Going back unlocks the slot that the sloop took, but puts nothing back in it; the ship in use can be equipped
    // again, and is announced again.
    for (int time = 0; time < 2; ++time) EXPECT_TRUE(Run(ShipsStoreModule_Equip{"ship_constellation"}));
    EXPECT_EQ(Slots(ItemCategory::light) + Slots(ItemCategory::armor) + Slots(ItemCategory::rockets), "--1###");
    EXPECT_THAT(Heard(), ElementsAre("equipped ship_constellation", "equipped ship_constellation"));
    EXPECT_EQ(Inventory().GetItemByUniqueId(0)->Id, "turret_1");
}

TEST_F(InventoryTest, ACaptainIsHiredOnceAndRelievesTheLast) {
    SetRows(Defs.CaptainsDefs, R"([{"Id": "captain_hale", "Cost": 1}, {"Id": "voss", "Cost": 30}, {"Id": "free"}])");
    auto& captains = Get<CaptainsModule>();
    Listen(captains.OnCaptainHired, "hired");
    Listen(captains.OnCaptainBoarded, "boarded");
    Listen(captains.OnCaptainLeft, "left");
    Purse().Hard = 30;
    for (const char* id : {"captain_hale", "free"}) EXPECT_TRUE(Refuses(CaptainsModule_Hire{id}));
    EXPECT_TRUE(Refuses(CaptainsModule_Board{"voss"}));

    EXPECT_TRUE(Run(CaptainsModule_Hire{"voss"}));
    EXPECT_TRUE(Run(CaptainsModule_Board{"voss"}));
    // Hiring alone does not change who is on board. When the new captain boards, the old one is
    // announced as gone first.
    EXPECT_THAT(Heard(), ElementsAre("hired voss", "left captain_hale", "boarded voss"));
    EXPECT_THAT(Reported(), ElementsAre("spend Hard voss 30 HireCaptain 0"));
    EXPECT_EQ(Purse().Hard, 0);
}

}  // namespace
}  // namespace ironwake
