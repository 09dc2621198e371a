/*
 * Plays through the inventory dialog: buying, fitting, upgrading and scrapping items, the reward
 * window, locked slots and the markers on cards. Items and gems are placed in the state before the
 * dialog opens, and results are read from the modules as well as from the screen. Random purchases
 * cannot be predicted, so those tests look up the last owned item and work from its id or
 * category.
 */
#include <map>
#include <set>

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/input/input.h"
#include "foundation/core/collections/list_search.h"
#include "screens/shop/inventory/inventory_dialog.h"
#include "screens/shop/inventory/inventory_looks.h"
#include "services/challenges_controller.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/achievements_module.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/ship_module.h"
#include "support/store_test.h"

namespace ironwake {
namespace {

class Inventory : public StoreTest {
protected:
    static InventoryModule& Items() { return Get<InventoryModule>(); }

    // Adds an item without paying for it. The id must exist in the definitions, which supply the
    // category. UniqueId takes the running counter and moves it on, so copies of one item stay
    // distinguishable. Level counts from 0, while the dialog shows it from 1.
    static void Own(const std::string& id, int32_t level = 0, int32_t rarity = 0) {
        Items().State.OwnedItems.push_back({.Id = id,
                                            .Level = level,
                                            .ItemCategory = Get<Definitions>().InventoryItemDefs.At(id).ItemCategory,
                                            .UniqueId = Items().State.CreatedItems++,
                                            .Rarity = rarity});
    }

    // Gives an empty string for an empty slot. The ship must have the slot, because the pointer
    // from GetSlot is used unchecked.
    static std::string Fitted(ItemCategory category, int32_t index) {
        const InventoryItem* item = Items().GetItemInSlot(*Get<ShipModule>().GetSlot(category, index));
        return item ? std::string(item->Id) : "";
    }

    static BigInteger Progress(std::string_view achievement) {
        // Pending progress has to be sent before the achievements module can report it.
        Get<ChallengesController>().SendData();
        return Get<AchievementsModule>().GetProgress(achievement);
    }

    static void Sail(const char* shipId) {
        // Replaces the balance instead of adding to it, so a test that needs a certain amount must
        // set it after sailing.
        SetGems(10000);
        SharedLogicCommand::ShipsStoreModule::Purchase(shipId);
        SharedLogicCommand::ShipsStoreModule::Equip(shipId);
    }
};

TEST_F(Inventory, ItemsAreBoughtEquippedUpgradedAndScrapped) {
    Own("turret_2");
    // The 26 gems are followed through the test: the upgrade costs 6 and leaves 20, scrapping
    // returns 5 for 25, and the random item costs 20 and leaves 5.
    SetGems(26);
    Open("InventoryDialog");
    Play("expect turret_2/Summary/Tile/New\n tap turret_2/Buttons/Equip");
    EXPECT_EQ(Fitted(ItemCategory::light, 0), "turret_2");
    // A fitted item must not be scrapped, or its slot would refer to something no longer owned.
    EXPECT_FALSE(CanPress("turret_2", "Scrap"));

    // The tap in the corner dismisses the reward window, so that the slot behind it can be
    // checked.
    Play("tap turret_2/Buttons/Upgrade\n expect PurchaseRewardDialog L.2\n tap-at 5 5\n expect LightSlot0/Level 2");
    EXPECT_EQ(Gems(), 20);

    // ButtonA backs out and keeps the item; ButtonB confirms the scrapping.
    Play("tap turret_1/Buttons/Scrap\n expect GenericDialog \"Deck Gun\"\n tap ButtonA\n expect turret_1");
    Play("tap turret_1/Buttons/Scrap\n tap ButtonB\n expect-no turret_1");
    EXPECT_EQ(Gems(), 25);

    Play("tap BuyRandomItem\n expect PurchaseRewardDialog");
    EXPECT_EQ(Gems(), 5);
    EXPECT_FALSE(CanPress("Supply", "BuyRandomItem"));
    // What was bought is random, but new items are appended, so the last one names the row to look
    // for.
    const std::string bought = Items().GetOwnedItems().back().Id;
    Play("back\n expect Rows/" + bought);
    // Spending adds up to 6 + 20 = 26. The 5 gems from scrapping are not set off against it, and
    // the upgrade alone counts for refits.
    EXPECT_EQ(Progress("spend_gems"), 26);
    EXPECT_EQ(Progress("spend_on_refits"), 6);
}

class NewcomersInventory : public Inventory {
protected:
    NewcomersInventory() { KnowsTheGame = false; }
};

TEST_F(NewcomersInventory, TheTutorialsItemIsFreeAndFitted) {
    SetGems(0);
    const auto& locks = Get<Definitions>().FeatureLockDefs;
    // Puts the wave counter at the value where the inventory unlocks. The definitions must contain
    // this feature, since the search result is used directly.
    Get<EnemyWavesModule>().State.CurrentNumSubWave = FindBy(locks, &FeatureLockDef::Feature, "Inventory")->Wave;
    Open("InventoryDialog");
    EXPECT_EQ(Part<Label>("BuyRandomItem", "Text")->Text(), "0");
    Play("tap BuyRandomItem\n tap-at 5 5\n expect TorpedoSlot0/Selected\n expect torpedo_1 \"In use\"");
    // Nothing was paid, yet the tutorial's purchase is reported with the ordinary price of 20.
    EXPECT_EQ(Progress("spend_gems"), 20);

    // Once the tutorial is over the button asks the ordinary price again.
    SharedLogicCommand::TutorialModule::SkipTutorial("Inventory");
    Play("expect BuyRandomItem 20");
}

TEST_F(Inventory, TheRewardGoesAtAnyKeyOrAfterThreeSeconds) {
    SetGems(1000);
    Open("InventoryDialog");
    // The two waits enclose the three seconds: still open at 2.8, gone by 3.2.
    Play("tap Upgrade\n wait 2.8\n expect PurchaseRewardDialog\n wait 0.4\n expect-no PurchaseRewardDialog");
    // Back must close the reward alone and leave the inventory open beneath it.
    Play("tap Upgrade\n back\n expect-no PurchaseRewardDialog\n expect InventoryDialog\n tap Upgrade");
    // A key without a meaning of its own has to dismiss the reward as well.
    Input::Post(InputEvent::KeyDown{Key::Other});
    Play("wait 0.1\n expect-no PurchaseRewardDialog");
}

TEST_F(Inventory, ALockedSlotExplainsItselfAndTakesNoItem) {
    Own("rockets_1");
    Open("InventoryDialog");
    // Tapping a locked slot explains it but does not select it, so the first light slot stays
    // chosen.
    Play("tap RocketsSlot0\n expect GenericDialog \"Larger ships\"\n tap ButtonB\n expect LightSlot0/Selected");

    // Selects the locked slot from code, since a tap cannot. Even then the matching item must not
    // be equippable.
    Get<UIManager>().Get<InventoryDialog>()->ShowScreen(ItemCategory::rockets, 0);
    EXPECT_FALSE(CanPress("rockets_1", "Equip"));
    Play("tap HeavySlot0\n expect NoItems\n back");
    // A reopened dialog starts at the first light slot, not at the empty heavy one it was closed
    // on.
    Open("InventoryDialog");
    Play("expect LightSlot0/Selected\n expect-no NoItems");
}

TEST_F(Inventory, APurchaseMovesToASlotThatTheShipHas) {
    // A second layer of armour, and one of every gun.
    Sail("ship_vanguard");
    // Has to follow Sail, which sets the balance itself.
    SetGems(1000);
    Open("InventoryDialog");
    const std::map<ItemCategory, std::string> slots = {{ItemCategory::light, "LightSlot"},
                                                       {ItemCategory::heavy, "HeavySlot"},
                                                       {ItemCategory::torpedo, "TorpedoSlot"},
                                                       {ItemCategory::rockets, "RocketsSlot"},
                                                       {ItemCategory::armor, "ArmorSlot"}};
    std::set<ItemCategory> bought;
    // Buys until two categories have turned up, with ten tries as the limit. At 20 gems each, that
    // is at most 200 of the 1000.
    for (int purchase = 0; purchase < 10 && bought.size() < 2; ++purchase) {
        // The second armour slot is chosen anew each round, so each purchase starts from the same
        // selection.
        Play("tap ArmorSlot1\n tap BuyRandomItem\n tap-at 5 5");
        const ItemCategory category = Items().GetOwnedItems().back().ItemCategory;
        // Armour fits the chosen slot, so the selection stays at index 1. A gun does not, and the
        // selection moves to the first slot of its category.
        const int slot = category == ItemCategory::armor ? 1 : 0;
        Play("expect " + slots.at(category) + std::to_string(slot) + "/Selected");
        bought.insert(category);
    }
    EXPECT_EQ(bought.size(), 2) << "Some gun among the purchases";
}

TEST_F(Inventory, SlotsAndCardsShowWhereEachItemSits) {
    Sail("ship_tempest");
    // Level 9 is the last and is shown as 10, so the upgrade button says Max, without a price.
    Own("turret_2", 9);
    Open("InventoryDialog");
    Play("expect turret_2/Buttons/Upgrade Max\n expect-no turret_2/Buttons/Upgrade/Gem\n expect-no turret_2/Selected");
    EXPECT_FALSE(CanPress("turret_2", "Upgrade"));
    // The first light slot is chosen and holds turret_1, so this is the marker colour for an item
    // in the chosen slot.
    const Color inChosenSlot = Part<Image>("turret_1", "Selected")->GetColor();

    Play("tap LightSlot1\n tap turret_2/Buttons/Equip\n expect LightSlot1/Level 10");
    // The chosen slot is now the second one. turret_2 takes over the colour, and turret_1, still
    // fitted in the first slot, changes to another.
    EXPECT_EQ(Part<Image>("turret_2", "Selected")->GetColor(), inChosenSlot);
    EXPECT_NE(Part<Image>("turret_1", "Selected")->GetColor(), inChosenSlot);
    // One card at a time shows its buttons: opening turret_1 folds turret_2.
    Play("tap turret_1/Summary\n expect turret_1/Buttons\n expect-no turret_2/Buttons\n back");

    // The smaller ship has no second light gun, and the slot comes back empty.
    Sail("ship_constellation");
    Sail("ship_tempest");
    Open("InventoryDialog");
    Play("expect-no LightSlot1/Level\n expect-no LightSlot1/Power");
}

TEST_F(Inventory, EveryItemHasAPictureOfItsOwn) {
    const InventorySlotIcons& icons = Get<InventorySlotIcons>();
    for (const InventoryItemDef& def : Get<Definitions>().InventoryItemDefs) {
        // An item whose picture equals the general icon of its category counts as having none of
        // its own.
        EXPECT_NE(icons.GetPicture({.Id = def.Id, .ItemCategory = def.ItemCategory}), icons.GetIcon(def.ItemCategory))
            << def.Id;
    }
}

}  // namespace
}  // namespace ironwake
