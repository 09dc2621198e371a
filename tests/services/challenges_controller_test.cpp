/*
 * Follows challenge progress from a report to the achievement it counts towards. Reports gather in
 * the controller and reach the shared rules as commands, either when its timer runs out in game
 * time or at once through SendData. The tests read progress back from the achievements module, so
 * they cover the whole path. They also cover how reports combine: some statistics add up, while
 * others keep their highest value.
 */
#include "services/challenges_controller.h"

#include "engine/scene/time.h"
#include "screens/settings/settings_screen.h"
#include "shared_logic/client/command_processor.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/achievements_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

class Challenges : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Sends whatever start-up has reported, so it does not mix with what a test reports
        // itself.
        Controller().SendData();
    }

    static ChallengesController& Controller() { return Get<ChallengesController>(); }

    // The shipped achievement that counts this statistic.
    static const AchievementDef& Counting(std::string_view type) {
        const AchievementDef* def = Get<Definitions>().AchievementDefs.FindIf(
            [&](const AchievementDef& row) { return row.ChallengeType == type; });
        // FindIf gives null when no row matches. Throwing names the missing statistic instead of
        // dereferencing null.
        if (!def) throw std::logic_error("No achievement counts " + std::string(type));
        return *def;
    }

    static void Report(const AchievementDef& def, const BigInteger& count) {
        Controller().AddProgress(count, def.ChallengeType, def.ChallengeParammeter);
    }

    static BigInteger Progress(const AchievementDef& def) { return Get<AchievementsModule>().GetProgress(def.Id); }
};

TEST_F(Challenges, ReportsAreSummedAndSentWithinTenSeconds) {
    const AchievementDef& def = Counting("InventoryItemUpgrade");
    Report(def, 5);
    Report(def, 7);
    // The type matches but the parameter does not, so the 100 is left out and progress is 5 + 7 =
    // 12.
    Controller().AddProgress(100, def.ChallengeType, "Another parameter");
    EXPECT_EQ(Progress(def), 0);

    RunFor(10.1);
    EXPECT_EQ(Progress(def), 12);
}

TEST_F(Challenges, NothingIsSentWhileTheGameStandsStill) {
    const AchievementDef& def = Counting("InventoryItemUpgrade");
    // The open settings screen brings the time scale to 0, so thirty seconds pass without the send
    // timer moving. The report is kept and goes out after the screen is closed.
    Get<UIManager>().Show<SettingsScreen>(GuiScreenType::Screen);
    Report(def, 3);
    RunFor(30);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Progress(def), 0);

    Play("back");
    RunFor(10.1);
    EXPECT_EQ(Progress(def), 3);
}

TEST_F(Challenges, AStandingKeepsItsHighestReport) {
    const AchievementDef& def = Counting("ReachGeneration");
    // The result is the highest report, 4: neither the sum of 9 nor the last value, 3.
    for (const int generation : {2, 4, 3}) Report(def, generation);
    Controller().SendData();
    EXPECT_EQ(Progress(def), 4);
}

TEST_F(Challenges, NoCountOverflows) {
    const AchievementDef& def = Counting("InventoryItemUpgrade");
    const int32_t commandsBefore = Get<ISharedLogic>().CommandSerialNumber();
    // A report of 2^62 is over the limit and dropped whole: the serial number shows that no
    // command was sent.
    Report(def, int64_t{1} << 62);
    Controller().SendData();
    EXPECT_EQ(Get<ISharedLogic>().CommandSerialNumber(), commandsBefore);

    // The largest count accepted. Two of them make 2^63 - 2, which still fits a signed 64-bit
    // integer; a third would not, so progress stops at twice this value.
    const int64_t largest = (int64_t{1} << 62) - 1;
    for (int report = 0; report < 3; ++report) Report(def, largest);
    Controller().SendData();
    EXPECT_EQ(Progress(def), BigInteger(largest) * 2);
}

TEST_F(Challenges, BuyingDronesReportsHowManyThereAre) {
    // Enough money to buy one level of every upgrade in the loop below.
    Give({.Soft = 2'000'000'000});
    for (const UpgradeDef& upgrade : Get<Definitions>().UpgradeDefs) {
        SharedLogicCommand::TemporaryUpgradesModule::Upgrade(upgrade.Id, 1);
    }
    Controller().SendData();

    // A drone kind counts once it has a level, and its upgrade is known by an id that ends in
    // "Count".
    const auto isCount = [](const UpgradeState& upgrade) { return upgrade.Id.ends_with("Count") && upgrade.Level > 0; };
    const int64_t drones = std::ranges::count_if(Get<TemporaryUpgradesModule>().Upgrades(), isCount);
    // Guards the comparison below: with one drone or none, a wrong count could match by chance.
    EXPECT_GT(drones, 1);
    EXPECT_EQ(Progress(Counting("ReachUnitsCount")), drones);
}

}  // namespace
}  // namespace ironwake
