/*
 * Runs the ways money enters and leaves the purse: direct currency changes, shop offers, videos,
 * chests, welcome-back pay and mining. Offers find what they deliver through the fixture's reward
 * groups. A test typically sets the purse, runs a command, then compares the balance with the
 * reports and the heard events. Waiting is done by moving Now.
 */
#include <map>

#include "shared_logic/core/shared_logic_settings.h"
#include "shared_logic/modules/advertising_module.h"
#include "shared_logic/modules/chests_module_ironwake.h"
#include "shared_logic/modules/premium_shop_ironwake_module.h"
#include "shared_logic/modules/skill_tree_module.h"
#include "support/module_test.h"

namespace ironwake {
namespace {

class MoneyTest : public ModuleTest {
protected:
    MoneyTest() {
        // The pack group mixes good and odd rows: the " 3" is read in spite of its space and
        // becomes 15 Soft, while the row with "abc" adds no report and the purchase still goes
        // through.
        SetRows(Defs.RewardDefs, R"([
            {"Id": "a", "RewardId": "pack", "RewardType": "Soft", "ProductCount": 100},
            {"Id": "b", "RewardId": "pack", "RewardType": "Material", "ProductCount": 5},
            {"Id": "c", "RewardId": "pack", "RewardType": "SoftByHard", "AdditionalInfo": " 3"},
            {"Id": "d", "RewardId": "pack", "RewardType": "SoftByHard", "AdditionalInfo": "abc"},
            {"Id": "e", "RewardId": "pack", "RewardType": "Ship", "ProductCount": 1},
            {"Id": "f", "RewardId": "gems", "RewardType": "Hard", "ProductCount": 7}])");
        SetRows(Defs.PremiumShop_IronwakeDefs, R"([
            {"Id": "video", "RewardId": "gems", "ByAds": true, "PriceHard": 50},
            {"Id": "crate", "RewardId": "pack", "PriceHard": 100, "PriceSoft": 1},
            {"Id": "swap", "SkuId": "sku", "RewardId": "gems", "PriceSoft": 500},
            {"Id": "unpriced", "RewardId": "gems"}])");
        SetRows(Defs.ChestsIronwakeDefs, R"([
            {"Id": "coins", "ChestType": "Soft", "BaseAmount": 3, "Weight": 1},
            {"Id": "gems", "ChestType": "Hard", "BaseAmount": 4, "Weight": 3, "RequiredAds": true},
            {"Id": "repair", "ChestType": "Hill", "BaseAmount": 10}])");
    }

    MoneyModule& Money() { return Get<MoneyModule>(); }
};

TEST_F(MoneyTest, EachCurrencyReportsItsChangesAndRefusesWhatIsNotPositive) {
    Listen(Money().OnCurrencyChanged, "any");
    Listen(Money().OnSoftChanged, "Soft");
    Listen(Money().OnHardChanged, "Hard");
    Listen(Money().OnMaterialChanged, "Material");
    Listen(Money().OnTechnologyChanged, "Technology");
    Listen(Money().OnNoMoney, "short of");
    for (const std::string name : {"Soft", "Hard", "Material", "Technology"}) {
        const CurrencyType type = *ParseEnum<CurrencyType>(name);
        for (int amount : {0, -1})
            EXPECT_FALSE(Money().AddCurrency(type, amount) || Money().SpendCurrency(type, amount));
        EXPECT_TRUE(Money().AddCurrency(type, 5));
        EXPECT_FALSE(Money().SpendCurrency(type, 6));
        EXPECT_TRUE(Money().SpendCurrency(type, 5));
        // The module is called directly here instead of through a command, so the queued events
        // have to be delivered by hand. They come out grouped by event, not by time: both changes
        // for any currency, then both for this one, then the shortage, though the failed spend
        // came between the changes.
        DeliverEvents();
        EXPECT_THAT(Heard(), ElementsAre("any " + name + " 5", "any " + name + " -5", name + " 5", name + " -5",
                                         "short of " + name));
        EXPECT_EQ(Money().GetAmount(type), 0);
        EXPECT_EQ(Prefs.Values.at("ProgressionStatus" + name + "TotalIncome"), "5");
    }
    EXPECT_THROW(Money().AddCurrency(CurrencyType::Material, INT64_MAX), std::overflow_error);
    EXPECT_FALSE(Money().AddCurrency(CurrencyType{7}, 1));
    EXPECT_EQ(Money().CurrencyCount(CurrencyType{7}), -1);
}

TEST_F(MoneyTest, ADamagedIncomeTotalStartsAgain) {
    for (CurrencyType type : {CurrencyType::Soft, CurrencyType::Material}) {
        // A total that starts with digits but is not a number counts as 0, so the two additions
        // give 7 and not 19.
        Prefs.SetString(MoneyModule::TotalIncomeKey(type), "12x");
        EXPECT_TRUE(Money().AddCurrency(type, 3) && Money().AddCurrency(type, 4));
        EXPECT_EQ(Prefs.GetString(MoneyModule::TotalIncomeKey(type), ""), "7");
    }
}

TEST_F(MoneyTest, DebugGrantsNeedTheSwitchAndAreSilent) {
    Listen(Money().OnCurrencyChanged, "any");
    for (bool isDebug : {false, true}) {
        Global<SharedLogicSettings>().IsDebug = isDebug;
        // The debug grant skips the rule that an amount must be positive, so the balance can go to
        // -50.
        Run(MoneyModule_AddSoftDebug{-50});
        Run(MoneyModule_AddTechnologyDebug{3});
        EXPECT_EQ(Purse().Soft, isDebug ? -50 : 0);
        EXPECT_EQ(Purse().Technology, isDebug ? 3 : 0);
    }
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(MoneyTest, AnOfferDeliversItsWholeGroupOnlyWhenPaidFor) {
    Listen(Get<PremiumShop_IronwakeModule>().OnPurchaseSuccess, "bought");
    Listen(Money().OnNoMoney, "short of");
    // Hard is one short of the crate's price, and Soft is set so that the later purchases come out
    // even. The video's 7 make 106 Hard; the crate takes 100, and its 100 and 15 Soft bring the
    // balance to 500, exactly the price of swap, which adds 7 more for 13. The order of the ids
    // below therefore matters.
    Purse() = {.Soft = 385, .Hard = 99};
    for (const char* id : {"crate", "swap", "unpriced", "unknown", ""})
        EXPECT_TRUE(Refuses(PremiumShop_IronwakeModule_Purchase{id})) << id;
    EXPECT_THAT(Heard(), ElementsAre("short of Hard", "short of Soft"));

    for (const char* id : {"video", "crate", "sku"}) EXPECT_TRUE(Run(PremiumShop_IronwakeModule_Purchase{id})) << id;
    EXPECT_THAT(Heard(), ElementsAre("bought video", "bought crate", "bought swap"));
    EXPECT_THAT(Reported(), ElementsAre("gain Hard video 7 Ads", "spend Hard crate 100 PremiumShop 0",
                                        "gain Soft crate 100 PremiumShop", "gain Soft crate 15 PremiumShop",
                                        "spend Soft swap 500 PremiumShop 0", "gain Hard swap 7 PremiumShop"));
    EXPECT_EQ(Purse().Soft, 0);
    EXPECT_EQ(Purse().Hard, 13);
    EXPECT_EQ(Purse().Material, 5);
}

TEST_F(MoneyTest, MapCurrenciesAreSoldAtTheirRatesAndThePriceNeverWraps) {
    // A Material point costs 10 Hard and a Technology point 20. Twelve Material would need 120,
    // one more than there is; after 100 for Technology, 19 remain and one Material leaves 9.
    Purse().Hard = 119;
    // In 32 bits, ten times the last two would be 4 and 6.
    for (int32_t points : {0, -1, 12, 429'496'730, -429'496'729}) {
        EXPECT_TRUE(Refuses(PremiumShop_IronwakeModule_PurchaseMapMaterialsByHard{points})) << points;
    }
    EXPECT_TRUE(Run(PremiumShop_IronwakeModule_PurchaseTechnoPointsByHard{5}));
    EXPECT_THAT(Reported(), ElementsAre("spend Hard PurchaseTechnoPointsByHard 100 PurchaseTechnoPointsByHard 0",
                                        "gain Technology PurchaseTechnoPointsByHard 5 PurchaseTechnoPointsByHard"));
    EXPECT_TRUE(Run(PremiumShop_IronwakeModule_PurchaseMapMaterialsByHard{1}));
    EXPECT_EQ(Purse().Hard, 9);
    EXPECT_EQ(Purse().Material, 1);
    EXPECT_EQ(Purse().Technology, 5);
}

TEST_F(MoneyTest, TheShopsVideosRenewOneTickAfterTheirDay) {
    const auto& shop = Get<PremiumShop_IronwakeModule>();
    Run(PremiumShop_IronwakeModule_UpdateRewardsByAdCooldown{});
    for (int video = 0; video < 3; ++video) {
        EXPECT_TRUE(shop.CanReceiveRewardByAds());
        Run(PremiumShop_IronwakeModule_SetAdsWatched{});
    }
    EXPECT_EQ(shop.AdsRewardCooldown(Now), TimeSpan::FromMinutes(1439).Ticks);

    Now += TimeSpan::FromMinutes(1439);
    // The renewal needs strictly more than 1439 minutes: at the exact tick the cooldown already
    // reads 0 but the update changes nothing, and one tick later it does.
    for (bool isRenewed : {false, true}) {
        EXPECT_EQ(shop.AdsRewardCooldown(Now), 0);
        Run(PremiumShop_IronwakeModule_UpdateRewardsByAdCooldown{});
        EXPECT_EQ(shop.CanReceiveRewardByAds(), isRenewed);
        ++Now.Ticks;
    }
}

TEST_F(MoneyTest, EachKindOfVideoHasItsOwnBurstAndEarnsShowsBack) {
    SetRows(Defs.AdRestrictionDefs, R"([{"Type": "Gold", "AttemptCount": 3, "TimeRestrictioSec": 600},
        {"Type": "Chest", "AttemptCount": 1, "TimeRestrictioSec": 60}])");
    for (int show = 0; show < 3; ++show) EXPECT_TRUE(Run(AdvertisingModule_ShowAdGold{}));
    EXPECT_TRUE(Refuses(AdvertisingModule_ShowAdGold{}));
    EXPECT_EQ(Get<AdvertisingModule>().GetAdGoldTimeRestrictionLeft(Now), 6'000'000'000);
    EXPECT_TRUE(Run(AdvertisingModule_ShowAdChest{}));

    // These 600 seconds earn back one gold show, not the full three. They cover ten chest periods
    // as well, yet the chest kind still gets one show, as its count stops at one attempt.
    Now += TimeSpan::FromSeconds(600);
    EXPECT_TRUE(Run(AdvertisingModule_ShowAdGold{}));
    EXPECT_TRUE(Refuses(AdvertisingModule_ShowAdGold{}));
    EXPECT_TRUE(Run(AdvertisingModule_ShowAdChest{}));
    EXPECT_TRUE(Refuses(AdvertisingModule_ShowAdChest{}));
}

TEST_F(MoneyTest, AChestPaysByItsTypeAndAlwaysAnnouncesItself) {
    Listen(Get<ChestsModule_Ironwake>().OnChestOpen, "opened");
    for (auto [id, text] : {std::pair{"coins", "30"}, {"gems", "4"}, {"repair", ""}}) {
        EXPECT_EQ(Run(ChestsModule_Ironwake_GiveRewardFromChest{id}), text);
    }
    EXPECT_THAT(Heard(), ElementsAre("opened coins", "opened gems", "opened repair"));
    EXPECT_THAT(Reported(),
                ElementsAre("gain Soft coins 30 Chest", "gain Hard gems 4 Ads", "gain Skill repair 1 Chest"));
    EXPECT_EQ(Purse().Soft, 30);
    EXPECT_EQ(Purse().Hard, 4);
}

TEST_F(MoneyTest, ChestsArePickedByWeightWithoutTouchingTheState) {
    const int32_t hash = Core().GetStateControlHash();
    std::map<std::string, int> picks;
    for (int pick = 0; pick < 4000; ++pick) {
        ++picks[Get<ChestsModule_Ironwake>().GetRandChestDefWithWeight(false).Id];
        ASSERT_EQ(Get<ChestsModule_Ironwake>().GetRandChestDefWithWeight(true).Id, "coins");
    }
    // Gems has 3 of the 4 shares of weight, so 3000 of 4000 picks are expected. One standard
    // deviation is about 27, which makes 250 generous enough for draws that do not come from the
    // saved seed.
    EXPECT_NEAR(picks["gems"], 3000, 250);
    EXPECT_EQ(picks["repair"], 0);
    EXPECT_EQ(Core().GetStateControlHash(), hash);
}

TEST_F(MoneyTest, AChestDrawOnTheEndOfAShareTakesThatChest) {
    SetRows(Defs.ChestsIronwakeDefs, R"([{"Id": "first", "Weight": 1}, {"Id": "second", "Weight": 1},
        {"Id": "third", "Weight": 2, "RequiredAds": true}, {"Id": "fourth", "Weight": 0.5}])");
    const std::tuple<bool, float, std::string_view> cases[] = {
        {false, 0, "first"}, {false, 1, "first"},     {false, 2, "second"}, {false, 2.5f, "third"},
        {false, 4, "third"}, {false, 4.5f, "fourth"}, {false, 9, "first"},  {true, 2.5f, "fourth"}};
    // The shares end at 1, 2, 4 and 4.5, and an end belongs to the chest before it. Leaving out
    // the video chest closes the gap, so fourth then ends at 2.5. A draw beyond the last share
    // falls back to the first chest.
    for (auto [withoutAds, draw, id] : cases) {
        EXPECT_EQ(Get<ChestsModule_Ironwake>().GetChestDefAtDraw(withoutAds, draw).Id, id) << draw << withoutAds;
    }
}

TEST_F(MoneyTest, OneAbsenceIsWelcomedOnceAndNeverWithASingleCoin) {
    SetSetting("KillRewardC1", "1");
    Run(PlayerModule_SetExitTime{});
    Now += TimeSpan::FromMinutes(30);
    // After half an hour the command pays nothing and must leave the absence open, since the video
    // version pays 6 once two hours have passed. That payment closes it, so the last command finds
    // nothing.
    Run(RewardModule_GiveWelcomeBackRewards{});
    Now += TimeSpan::FromMinutes(90);
    Run(RewardModule_GiveWelcomeBackByAdsRewards{});
    Run(RewardModule_GiveWelcomeBackRewards{});
    EXPECT_THAT(Reported(), ElementsAre("gain Soft WelcomeBackAds 6 WelcomeBackAds"));
    EXPECT_EQ(Purse().Soft, 6);
}

TEST_F(MoneyTest, MiningDrawsOnceALoadAndOnlyWithMinersLuck) {
    SetRows(Defs.UnitsDefs, R"([{"Entity": "MiningDrone", "StartPower": 2}])");
    SetRows(Defs.UpgradeDefs, R"([{"Id": "MinerPower", "Entity": "MiningDrone", "Parammeter": "Power"}])");
    SetRows(Defs.SkillTreeDefs,
            R"([{"Id": "MinersLuck", "Bonus": 1.6, "SecondParam": 0.1, "SecondIncByLevel": true}])");
    const RewardModule_AddMiningReward mine{UnitState{.Entity = "MiningDrone"}};
    Run(mine);
    EXPECT_THAT(Reported(), ElementsAre("gain Soft MiningDrone 10 MiningDrone"));

    // The draws are 0.64, 0.43, 0.02 and 0.28, against a chance of 0.2.
    Get<SkillTreeModule>().State.ActiveSkills.push_back({"MinersLuck", 2});
    // Level 2 doubles both figures: 0.1 becomes the chance of 0.2, and 1.6 becomes 3.2, given as 3
    // Hard. The first draw of the loop is the player's very first, so mining without the skill
    // took none.
    for (int hard : {0, 0, 3, 3}) {
        Run(mine);
        EXPECT_EQ(Purse().Hard, hard);
    }
    EXPECT_THAT(Reported(), testing::Contains("gain Hard MinersLuck 3 MiningDrone"));
    EXPECT_EQ(Seed(), 65201);
}

}  // namespace
}  // namespace ironwake
