/*
 * The upgrades screen is played by taps, and each result is compared with the modules that own the
 * levels, the coins and the calculated prices. The tests cover the quantity tabs, the promised
 * bonus, rows without a purchase, what survives reopening, the stars and the drones. Prices and
 * levels are asked from the modules rather than written down. They change with each purchase, so a
 * test must read them before it taps Buy.
 */
#include "battle/drones/drone_controller.h"
#include "driver/interface_probe.h"
#include "engine/canvas/graphics/image.h"
#include "foundation/core/format/big_value_helper.h"
#include "services/challenges_controller.h"
#include "shared_logic/modules/achievements_module.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

class UpgradesScreen : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        HoldWaves();
    }

    static int32_t Level(std::string_view id) { return Get<TemporaryUpgradesModule>().GetUpgradeLevel(id); }
    static BigInteger Coins() { return Get<MoneyModule>().Soft(); }
    // The cost of the next levels counted from the current one, so the same call gives another
    // result after a purchase.
    static BigInteger Price(std::string_view id, int32_t levels) {
        return Get<CalculatorModule>().GetTemporaryUpgradeCost(id, levels);
    }

    // Counts the images under the first visible Stars object that carry the lit sprite; other
    // images there do not matter. If no Stars are shown, at(0) throws and the test fails.
    static int LitStars() {
        const auto isLit = [](const Ref<Image>& star) { return star->GetSprite() == Sprite::Named("star_on"); };
        return static_cast<int>(
            std::ranges::count_if(FindShown("Stars").at(0)->GetComponentsInChildren<Image>(), isLit));
    }
};

TEST_F(UpgradesScreen, EachQuantityBuysWhatItQuotes) {
    // Enough for 25 levels with one coin to spare. The screen opens on the largest affordable
    // quantity, hence x25.
    Give({.Soft = (Price("WeaponAttack", 25) + 1).ToInt32()});
    Play("tap OpenUpgrades\nexpect WeaponAttack/Buy/Count x25");

    // The order matters: 1 and 10 levels are bought first, which leaves 25 - 11 = 14 for the
    // largest quantity.
    const std::pair<std::string, int32_t> cases[] = {{"X1Tab", 1}, {"X10Tab", 10}, {"MaxTab", 14}};
    for (const auto& [tab, levels] : cases) {
        // Price, coins and level are all read before the purchase, since the tap on Buy changes
        // all three.
        const BigInteger price = Price("WeaponAttack", levels);
        const BigInteger coins = Coins();
        const int32_t level = Level("WeaponAttack");
        Play("tap " + tab);
        EXPECT_EQ(ShownText(*FindShown("WeaponAttack/Buy").at(0)),
                  BigValueHelper::Format(price) + " x" + std::to_string(levels));
        Play("tap WeaponAttack/Buy");
        EXPECT_EQ(Level("WeaponAttack"), level + levels) << tab;
        EXPECT_EQ(Coins(), coins - price) << tab;
    }

    Play(R"(expect WeaponAttack "Lv. 26")");
    // The achievement is read after the controller has sent its data. It counts levels and not
    // presses: three taps, 1 + 10 + 14 = 25.
    Get<ChallengesController>().SendData();
    EXPECT_EQ(Get<AchievementsModule>().GetProgress("upgrades"), 25);
}

TEST_F(UpgradesScreen, TheBonusIsWhatThePurchaseAdds) {
    Give({.Soft = 5000});
    Play("tap OpenUpgrades\ntap X10Tab");
    // The promise must be read before buying, because the row then goes on to the bonus of the
    // next purchase. With X10Tab chosen it covers ten levels.
    const std::string promised = ShownText(*FindShown("WeaponAttack/Texts/Details/Bonus").at(0));
    const double before = Get<CalculatorModule>().GetHandWeaponsDPS(true, true);
    Play("tap WeaponAttack/Buy");
    const double after = Get<CalculatorModule>().GetHandWeaponsDPS(true, true);
    // The difference is rounded once, after the subtraction. Subtracting two rounded values could
    // be off in the last digit.
    EXPECT_EQ(promised, "+ " + BigValueHelper::Format(after - before, 1) + " DPS");
    Play("expect WeaponAttack " + BigValueHelper::Format(after, 1));
}

TEST_F(UpgradesScreen, RowsThatSellNothingHaveNoButtonAndSayWhy) {
    Play(R"(tap OpenUpgrades
            expect Rows/Health "Hull: 1k"
            expect-no Rows/Health/Buy
            expect Rows/Armor/NotForSale "From ships, armour"
            expect AutoAttack "No such weapon"
            expect-no AutoAttack/Buy)");
    // No coins were given, so Buy cannot be afforded. The tap goes to a point on the button
    // itself, and it must neither open a dialog nor raise the level.
    TapAt(Game(), FindTapPoint(*FindShown("WeaponAttack/Buy").at(0)).value());
    Play(R"(expect-no GenericDialog
            expect WeaponAttack "Lv. 1")");
}

TEST_F(UpgradesScreen, ItReopensOnTheFlagshipWithTheLastQuantity) {
    Give({.Soft = 100'000});
    // The quantity outlives the closing of the screen but the chosen page does not: it reopens
    // with x10 on the page of WeaponAttack.
    Play(R"(tap OpenUpgrades
            tap X10Tab
            tap UnitsTab
            expect-no WeaponAttack
            back
            tap OpenUpgrades
            expect WeaponAttack/Buy/Count x10
            expect-no UnitsPage)");
}

TEST_F(UpgradesScreen, TheFiftiethLevelLightsTheSecondStar) {
    Give({.Soft = 1'000'000'000});
    // The weapon starts at level 1, so 49 more bring it to 50 with one star lit. The single
    // purchase below is the fiftieth, reaches level 51 and lights the second.
    SharedLogicCommand::TemporaryUpgradesModule::Upgrade("WeaponAttack", 49);
    Play("tap OpenUpgrades\ntap X1Tab");
    EXPECT_EQ(LitStars(), 1);
    Play("tap WeaponAttack/Buy");
    EXPECT_EQ(LitStars(), 2);
}

TEST_F(UpgradesScreen, AnUnlockedDroneFlies) {
    // Exactly the price of the first drone, so that the unlock must leave 0 coins.
    Give({.Soft = Price("LaserDroneCount", 1).ToInt32()});
    // The unlock buys the first level of LaserDroneCount; only then does the power row appear and
    // the offer go away. The wait after leaving the screen gives the battle time to bring out the
    // drone.
    Play(R"(tap OpenUpgrades
            tap UnitsTab
            expect-no LaserDronePower
            expect-no Stars
            tap LaserDrone/Offer/Unlock
            expect LaserDronePower Beam
            expect LaserDroneCount "Drones aloft: 1"
            expect-no LaserDrone/Offer
            back
            wait 2)");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Scenes::FindAll<DroneController>().size(), 1u);
}

// The rows are built once, and so outlive the generation in which they were complete.
TEST_F(UpgradesScreen, AFullSquadronCanBeBoughtAgainInTheNextGeneration) {
    Give({.Soft = 2'000'000'000});
    // Three levels fill the squadron, which is why the row offers nothing more in this generation.
    SharedLogicCommand::TemporaryUpgradesModule::Upgrade("LaserDroneCount", 3);
    Play(R"(tap OpenUpgrades
            tap UnitsTab
            expect LaserDroneCount "Full squadron"
            back)");

    SharedLogicCommand::GenerationModule::EndGeneration();
    SharedLogicCommand::GenerationModule::StartGeneration();
    Give({.Soft = 2'000'000'000});
    // The unlock offer is there again, so the count has fallen back to 0. Unlock brings it to 1,
    // and Buy at the largest quantity adds the remaining 2.
    Play("tap OpenUpgrades\ntap UnitsTab\ntap LaserDrone/Offer/Unlock\ntap LaserDroneCount/Buy");
    EXPECT_EQ(Level("LaserDroneCount"), 3);
}

}  // namespace
}  // namespace ironwake
