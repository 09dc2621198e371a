/*
 * Drives the achievements dialog through scripted taps and compares what it shows with the gem
 * balance and the daily challenge module. Progress is fed in as a battle or a command would feed
 * it, then claimed by tapping, so reward and display are checked together. Balances are read
 * before the claims and compared as differences. Waves are held back in SetUp.
 */
#include "base/format.h"
#include "driver/interface_probe.h"
#include "services/challenges_controller.h"
#include "shared_logic/definitions/progression_defs.h"
#include "shared_logic/modules/daily_challenge_module.h"
#include "shared_logic/modules/money_module.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

class AchievementsScreen : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        HoldWaves();
    }

    void Open(std::string_view script) {
        Play("tap OpenAchievements");
        Play(script);
    }

    static BigInteger Gems() { return Get<MoneyModule>().Hard(); }
    static std::string FirstDaily() { return Get<DailyChallengeModule>().DailyChallenges().at(0).ChallengeId; }
};

TEST_F(AchievementsScreen, ShowsProgressThatWasStillPendingAndPaysGoalByGoal) {
    const BigInteger before = Gems();
    // One lump of 160 passes the goals 25 and 150 but not 600. The first two claims therefore pay,
    // 15 gems together, and the third tap earns nothing.
    Get<ChallengesController>().AddProgress(160, "DestroyEnemy");
    Open("expect kills (160/25)\n expect-no Earned");
    Play("tap kills/Claim\n expect kills (160/150)\n expect Earned\n expect-no Earned#2");
    Play("tap kills/Claim\n expect kills (160/600)\n tap kills/Claim\n expect-no Earned#3");
    EXPECT_EQ(Gems(), before + 15);

    Play("back");
    Get<ChallengesController>().AddProgress(3, "ReachUnitsCount");
    Open("tap first_drone/Claim\n expect first_drone (3/3)\n expect first_drone/Claim MAX");
}

TEST_F(AchievementsScreen, ADailyChallengePaysOnceAndTheNextDayReplacesIt) {
    const std::string id = FirstDaily();
    const DailyChallengeDef& def = *Get<DailyChallengeModule>().GetDailyChallengeDef(id);
    const BigInteger before = Gems();
    // Nothing has been done yet, so this claim must change nothing. The bracket stays open because
    // the target varies with the challenge.
    Open(Format("tap DailyTab\n tap {0}/Claim\n expect {0} (0/", id));

    // Overshooting the target by 2 must still pay the plain reward, and the second tap on Claim
    // must not pay it again.
    SharedLogicCommand::DailyChallengeModule::AddProgress(def.ChallengeType, def.ChallengeParammeter, def.Target + 2);
    Play(Format("tap {0}/Claim\n expect {0}/Claim Collected\n tap {0}/Claim", id));
    EXPECT_EQ(Gems(), before + def.Reward);

    // 90000 seconds are 25 hours, so the day turns whatever the time of day was.
    Play("away 90000");
    SharedLogicCommand::DailyChallengeModule::UpdateDailyChallenges();
    RunFrames(2);
    EXPECT_THAT(ShownText(*FindShown("Challenges").at(0)), testing::Not(testing::HasSubstr("Collected")));
    EXPECT_EQ(FindShown("Claim").size(), Get<DailyChallengeModule>().DailyChallenges().size());

    Play("back");
    // The dialog reopens on the achievements tab, although the daily tab was the last one in use.
    Open("expect kills\n expect-no TimeToReset");
}

TEST_F(AchievementsScreen, TheCountdownRunsWhileTheGameStandsStill) {
    Play("away 85000");
    Open("tap DailyTab");
    const std::string before = ShownText(*FindShown("TimeToReset").at(0));
    RunFor(2);
    // The texts are compared as strings, which orders them like times as long as both have the
    // same width.
    EXPECT_LT(ShownText(*FindShown("TimeToReset").at(0)), before);
}

}  // namespace
}  // namespace ironwake
