/*
 * Checks the player before anything has been played, and how commands fail when their arguments
 * make no sense. The saved state of a fresh core is compared module by module, then the starting
 * ship, captain and purse are read through the modules. The remaining tests separate two kinds of
 * failure: a refused command returns normally, while one that cannot be carried out leaves by an
 * exception, and in both cases the Soft balance stays as it was.
 */
#include <cmath>

#include "shared_logic/modules/achievements_module.h"
#include "shared_logic/modules/advertising_module.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/captains_module.h"
#include "shared_logic/modules/chests_module_ironwake.h"
#include "shared_logic/modules/daily_challenge_module.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/generation_module.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/mutations_module.h"
#include "shared_logic/modules/player_module.h"
#include "shared_logic/modules/premium_shop_ironwake_module.h"
#include "shared_logic/modules/premium_shop_module.h"
#include "shared_logic/modules/reward_module.h"
#include "shared_logic/modules/ship_module.h"
#include "shared_logic/modules/ships_store_module.h"
#include "shared_logic/modules/skill_tree_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"
#include "shared_logic/modules/tutorial_module.h"
#include "support/module_test.h"

namespace ironwake {
namespace {

using NewPlayerTest = ModuleTest;

// The server makes the same state by itself, so every nil and every empty list must be where it has them.
TEST_F(NewPlayerTest, StartsWithTheStateThatTheServerMakes) {
    // The rows stand in the order in which the profile lists the modules, since the loop walks
    // both side by side. A new module has to be added at its place here. A row without bytes
    // checks the name and position alone.
    const std::pair<std::string_view, std::string_view> expected[] = {
        {"AchievementsModule", "9190"},
        {"AdvertisingModule", "94c0000000"},
        {"CalculatorModule", "90"},
        {"CaptainsModule", ""},
        {"ChestsModule_Ironwake", "9100"},
        {"DailyChallengeModule", "929000"},
        {"KZRandomModule", "91ce12d4bac5"},
        {"EnemyWavesModule", "9101"},
        {"GenerationModule", "9100"},
        {"InventoryModule", ""},
        // "home", "first", [["home", 5, Empty, nil, [Empty, Empty]]], wave 1 of 4, and nothing else yet.
        {"MapModule", "9aa4686f6d65a566697273749195a4686f6d650500c092000001040000c2c200"},
        {"MoneyModule", ""},
        {"MutationsModule", "93900000"},
        {"PlayerModule", "93000000"},
        {"PremiumShop_IronwakeModule", "93900000"},
        {"PremiumShopModule", "93c00090"},
        {"RewardModule", ""},
        {"IronwakeSettingsModule", "90"},
        {"ShipModule", ""},
        {"ShipsStoreModule", ""},
        {"SkillTreeModule", "9190"},
        {"TemporaryUpgradesModule", "9190"},
        {"TutorialModule", "9190"}};

    const auto profile = Serializer::Deserialize<UserProfile>(Core().SerializedState());
    // Stops the test on a different count, because the loop advances saved once for each row
    // without comparing it with the end.
    ASSERT_EQ(profile.ModulesDict.size(), std::size(expected));
    auto saved = profile.ModulesDict.begin();
    for (auto [name, hex] : expected) {
        EXPECT_EQ(saved->first, name);
        if (!hex.empty()) {
            EXPECT_EQ(ToHex(saved->second), hex) << name;
        }
        ++saved;
    }
}

TEST_F(NewPlayerTest, OwnsAnArmedShipACaptainAndTheStartingPurse) {
    // The starting amounts come from settings, so these are set before the purse is first read.
    SetSetting("InitalSoftCurrency", "7");
    SetSetting("InitalHardCurrency", "9");
    EXPECT_EQ(Purse().Soft, 7);
    EXPECT_EQ(Purse().Hard, 9);
    EXPECT_EQ(Get<CaptainsModule>().GetBoardedCaptain(), "captain_hale");
    EXPECT_THAT(Get<ShipsStoreModule>().GetPurchasedShips(), ElementsAre("ship_constellation"));

    const auto& inventory = Get<InventoryModule>();
    const auto& ship = Get<ShipModule>();
    const InventoryItem* turret = inventory.GetItemInSlot(*ship.GetSlot(ItemCategory::light, 0));
    const InventoryItem* armor = inventory.GetItemInSlot(*ship.GetSlot(ItemCategory::armor, 0));
    ASSERT_TRUE(turret && armor);
    EXPECT_EQ(turret->Id, "turret_1");
    EXPECT_EQ(armor->UniqueId, 1);
    EXPECT_TRUE(turret->WasEquipped && armor->WasEquipped);
    EXPECT_EQ(inventory.GetAmountOfReceivedItems(), 2);
    EXPECT_TRUE(ship.IsLocked(ItemCategory::light, 1));
}

TEST_F(NewPlayerTest, TheTabbedShopsNilListIsLoadedAsEmpty) {
    // The final value is the list: it goes in as nil and comes out as an empty list, while the
    // bytes before it are kept.
    Get<PremiumShopModule>().SetSerializedState(FromHex("93c002c0"));
    EXPECT_EQ(ToHex(Get<PremiumShopModule>().SerializedState()), "93c00290");
}

TEST_F(NewPlayerTest, MalformedCommandsAreRefusedWhateverThePlayerCanAfford) {
    SetRows(Defs.UpgradeDefs, R"([{"Id": "WeaponAttack", "CanUpgrade": true}])");
    // With ample money a refusal must be due to the arguments. Hard at the top of its range also
    // means that an amount paid in by mistake would overflow.
    Purse() = {.Soft = 1'000'000, .Hard = INT64_MAX, .Material = 1000, .Technology = 1000};
    for (const NilableString& id : {NilableString("unknown"), NilableString(""), NilableString(kNil)}) {
        EXPECT_TRUE(Refuses(AchievementsModule_ClaimReward{id}));
        EXPECT_TRUE(Refuses(CaptainsModule_Board{id}));
        EXPECT_TRUE(Refuses(CaptainsModule_Hire{id}));
        EXPECT_TRUE(Refuses(DailyChallengeModule_ClaimDailyChallengeReward{id}));
        EXPECT_TRUE(Refuses(MapModule_BuildDefencesInPoint{id}));
        EXPECT_TRUE(Refuses(MapModule_BuildMain{id, BuildingType::Mine}));
        EXPECT_TRUE(Refuses(MapModule_TeleportInPointWithPort{id}));
        EXPECT_TRUE(Refuses(MutationsModule_AddMutation{id}));
        EXPECT_TRUE(Refuses(ShipsStoreModule_Equip{id}));
        EXPECT_TRUE(Refuses(ShipsStoreModule_Purchase{id}));
        EXPECT_TRUE(Refuses(SkillTreeModule_PurchaseSkill{id}));
        EXPECT_TRUE(Refuses(TemporaryUpgradesModule_Upgrade{id, 1}));
    }
    for (const auto& item : {std::optional<InventoryItem>(), std::optional(InventoryItem{.UniqueId = 99})}) {
        EXPECT_TRUE(Refuses(InventoryModule_EquipItem{item, 0}));
        EXPECT_TRUE(Refuses(InventoryModule_ScrapItem{item}));
        EXPECT_TRUE(Refuses(InventoryModule_UpgradeItem{item}));
    }
    // A ship has slots 0 and 1 in a category, so -1 and 2 are the nearest wrong numbers on either
    // side.
    for (int32_t slot : {-1, 2, INT32_MIN, INT32_MAX})
        EXPECT_TRUE(Refuses(InventoryModule_EquipItem{InventoryItem(), slot}));
    // The id is a known upgrade here, so the count alone is at fault. A price multiplied by a
    // negative count would be a gain, which the balance check below would show.
    for (int32_t count : {0, -1, INT32_MIN}) EXPECT_FALSE(Run(TemporaryUpgradesModule_Upgrade{"WeaponAttack", count}));
    EXPECT_EQ(Purse().Soft, 1'000'000);
}

TEST_F(NewPlayerTest, CommandsThatCannotBeCarriedOutThrowAndPayNothing) {
    SetRows(Defs.UpgradeDefs, R"([{"Id": "WeaponAttack", "CanUpgrade": true}])");
    // Neither value has an integer to be turned into, so the reward throws before the balance is
    // touched.
    EXPECT_THROW(Run(EnemyWavesModule_GiveRewardShipKill{NAN}), std::overflow_error);
    EXPECT_THROW(Run(EnemyWavesModule_GiveRewardShipKill{INFINITY}), std::overflow_error);
    EXPECT_THROW(Run(TemporaryUpgradesModule_Upgrade{"WeaponAttack", INT32_MAX}), std::overflow_error);
    EXPECT_THROW(Run(RewardModule_AddMiningReward{}), std::bad_optional_access);
    EXPECT_THROW(Run(RewardModule_AddMiningReward{UnitState{.Entity = "unknown"}}), std::out_of_range);
    EXPECT_THROW(Run(ChestsModule_Ironwake_GiveRewardFromChest{"unknown"}), std::out_of_range);
    EXPECT_THROW(Run(AdvertisingModule_ShowAdGold{}), std::out_of_range);
    // An unknown point throws here, whereas building defences or a main building with the same id
    // is refused in the test above.
    EXPECT_THROW(Run(MapModule_BuildPortInPoint{"unknown"}), std::out_of_range);
    EXPECT_THROW(Run(MapModule_ChooseNewLocation{"unknown"}), std::out_of_range);
    // A negative reward is no exception: the command runs and pays nothing. Since the balance is
    // still 0, none of the throwing commands above paid out Soft either.
    Run(EnemyWavesModule_GiveRewardShipKill{-100});
    EXPECT_EQ(Purse().Soft, 0);
}

}  // namespace
}  // namespace ironwake
