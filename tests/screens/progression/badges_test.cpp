/*
 * Checks the badges on the main buttons and tabs against what can be bought or claimed at that
 * moment. Each test changes the state through a module or command, lets the interface catch up in
 * BadgeOf and reads the badge's text. Spending or claiming must then clear the badge again. The
 * newcomer fixture repeats this for a player whose buttons are still locked.
 */
#include "base/format.h"
#include "driver/interface_probe.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "services/challenges_controller.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/daily_challenge_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/player_module.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

class Badges : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        HoldWaves();
    }

    // As a reward would: the change is announced after the next command.
    static void Earn(CurrencyType currency, int amount) {
        Get<MoneyModule>().AddCurrency(currency, amount);
        SharedLogicCommand::AchievementsModule::UpdateAchievements();
    }

    // Empty for a badge that is hidden.
    std::string BadgeOf(const std::string& button) {
        // The badge follows the state a little later, so frames have to pass before its text is
        // read.
        RunFrames(2);
        return ShownText(*FindShown(button).at(0)->Find("Badge"));
    }
};

TEST_F(Badges, CountWhatThePlayerCanAfford) {
    EXPECT_EQ(BadgeOf("OpenUpgrades"), "");
    Earn(CurrencyType::Soft, 1000);
    EXPECT_NE(BadgeOf("OpenUpgrades"), "");

    EXPECT_EQ(BadgeOf("OpenShips"), "");
    // Exactly the price of the second ship in the store table, which makes one ship affordable.
    Earn(CurrencyType::Hard, Get<Definitions>().ShipsStoreDefs[1].Cost);
    EXPECT_EQ(BadgeOf("OpenShips"), "1");
    EXPECT_EQ(BadgeOf("OpenInventory"), "!");
}

TEST_F(Badges, TheTechnologyButtonAddsUpItsTabs) {
    Get<PlayerModule>().State.MaxFinishedWave = 100;
    EXPECT_EQ(BadgeOf("OpenTechnology"), "1") << "The free mutation";
    // The free mutation counts 1 and the 4 Technology put three skills within reach, so the button
    // shows 1 + 3 = 4. The tabs below split that sum into "!" and 3.
    Earn(CurrencyType::Technology, 4);
    EXPECT_EQ(BadgeOf("OpenTechnology"), "4");

    Play("tap OpenTechnology");
    EXPECT_EQ(BadgeOf("ProgressionTab"), "!");
    EXPECT_EQ(BadgeOf("SkillTreeTab"), "3");
    // One skill uses up enough Technology that the other two drop out of reach as well, which
    // empties both tabs.
    Play("tap BuyMutation\n tap Choose\n tap SkillTreeTab\n tap BuySkill");
    EXPECT_EQ(BadgeOf("ProgressionTab"), "");
    EXPECT_EQ(BadgeOf("SkillTreeTab"), "");
    Play("back");
    EXPECT_EQ(BadgeOf("OpenTechnology"), "");
}

TEST_F(Badges, LeadToAnAchievementAndADailyChallengeAndGoOnceTheyAreClaimed) {
    const std::string daily = Get<DailyChallengeModule>().DailyChallenges().at(0).ChallengeId;
    SharedLogicCommand::DailyChallengeModule::ForceCompleteChallenge(daily);
    Get<ChallengesController>().AddProgress(1, "ReachUnitsCount");
    // Progress stays pending in the controller until it is sent, and the badge is read here
    // without opening the dialog first.
    Get<ChallengesController>().SendData();
    EXPECT_EQ(BadgeOf("OpenAchievements"), "2");

    Play("tap OpenAchievements");
    // The same dot is kept across the claim, so the later check sees it switched off in place.
    const Ref<Image> dot = FindShown("AchievementsTab").at(0)->Find("Badge")->GetComponent<Image>();
    EXPECT_TRUE(dot->IsEnabled());
    Play("tap first_drone/Claim");
    EXPECT_FALSE(dot->IsEnabled());
    EXPECT_EQ(BadgeOf("DailyTab"), "1");
    Play(Format("tap DailyTab\n tap {0}/Claim", daily));
    EXPECT_EQ(BadgeOf("DailyTab"), "");
    Play("back");
    EXPECT_EQ(BadgeOf("OpenAchievements"), "");
}

class NewcomersBadges : public Badges {
protected:
    // Set in the constructor because googletest runs it before SetUp, where the game is started.
    NewcomersBadges() { KnowsTheGame = false; }
};

TEST_F(NewcomersBadges, StayOffLockedButtonsAndLeaveLockedSkillsUncounted) {
    Earn(CurrencyType::Technology, 4);
    EXPECT_EQ(BadgeOf("OpenTechnology"), "");
    // The label is read past its hidden badge. With the same 4 Technology it says 1 instead of 4,
    // so the three locked skills are left out.
    EXPECT_EQ(FindShown("OpenTechnology").at(0)->Find("Badge/Dot/Count")->GetComponent<Label>()->Text(), "1");
}

}  // namespace
}  // namespace ironwake
