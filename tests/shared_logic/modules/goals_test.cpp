/*
 * Covers the three kinds of goals a player works through: achievements, daily challenges and
 * tutorials. Commands feed statistics or steps in, and the tests compare the events heard, the
 * rewards reported and the purse afterwards. A statistic either adds up or keeps its highest
 * value, counts only where its type and parameter match, and a reward is paid once for each goal.
 */
#include "shared_logic/modules/achievements_module.h"
#include "shared_logic/modules/daily_challenge_module.h"
#include "shared_logic/modules/player_module.h"
#include "shared_logic/modules/tutorial_module.h"
#include "support/module_test.h"

namespace ironwake {
namespace {

// The rows include entries that must stay out of play: "retired" is not active, "never" has no
// chance of being drawn, and the Map lock is listed twice to show that a repeat has no effect.
class GoalsTest : public ModuleTest {
protected:
    GoalsTest() {
        SetRows(Defs.AchievementDefs, R"([
            {"Id": "rich", "ChallengeType": "CollectMoney", "ChallengeParammeter": "Soft", "CalculationType": "Sum",
             "Goals": [10, 20, 40], "Rewards": [1, 2, 4], "IsActive": true},
            {"Id": "far", "ChallengeType": "ReachWavePack", "Goals": [100], "Rewards": [9], "IsActive": true},
            {"Id": "retired", "ChallengeType": "ReachWavePack", "Goals": [1], "Rewards": [9]}])");
        SetRows(Defs.DailyChallengeDefs, R"([
            {"Id": "far", "ChallengeType": "ReachWavePack", "Target": 10, "Reward": 3, "Chance": 1},
            {"Id": "never"},
            {"Id": "hunt", "ChallengeType": "DestroyEnemy", "CalculationType": "Sum", "Target": 5, "Reward": 7, "Chance": 3}])");
        SetRows(Defs.FeatureLockDefs, R"([
            {"Feature": "Map", "Wave": 9}, {"Feature": "Map", "Wave": 9}, {"Feature": "Shop", "Wave": 10}])");
    }

    AchievementsModule& Achievements() { return Get<AchievementsModule>(); }
    DailyChallengeModule& Daily() { return Get<DailyChallengeModule>(); }
    TutorialModule& Tutorial() { return Get<TutorialModule>(); }
};

TEST_F(GoalsTest, AnAchievementCountsOnlyItsOwnStatisticUntilItsLastGoal) {
    // The second update must not add the achievements again.
    for (int update = 0; update < 2; ++update) Run(AchievementsModule_UpdateAchievements{});
    EXPECT_EQ(Achievements().AchievementsList().size(), 2u);
    EXPECT_TRUE(Achievements().GetState("far")->ChallengeParammeter.IsNil());
    Listen(Achievements().OnAchieved, "achieved");
    Listen(Achievements().OnStateChanged, "changed");

    // "rich" adds up: 15 passes the goal of 10, 16 only changes, and 29 more makes 45, which
    // passes 20 and 40 but is announced once. After its last goal it stops counting. "far" keeps
    // the highest value, so 5 after 7 is ignored and 9 counts. Its own parameter is nil, which
    // matches both an empty text and nil but not "Soft".
    const std::pair<AchievementsModule_AddStat, std::vector<std::string>> steps[] = {
        {{"CollectMoney", "", 100}, {}},
        {{"CollectMoney", "Soft", 15}, {"achieved rich", "changed rich"}},
        {{"CollectMoney", "Soft", 1}, {"changed rich"}},
        {{"CollectMoney", "Soft", 29}, {"achieved rich", "changed rich"}},
        {{"CollectMoney", "Soft", 1}, {}},
        {{"ReachWavePack", "", 7}, {"changed far"}},
        {{"ReachWavePack", kNil, 5}, {}},
        {{"ReachWavePack", "Soft", 50}, {}},
        {{"ReachWavePack", kNil, 9}, {"changed far"}}};
    for (const auto& [stat, events] : steps) {
        Run(stat);
        EXPECT_EQ(Heard(), events) << stat.type << ' ' << stat.count;
    }
    EXPECT_EQ(Achievements().GetProgress("rich"), 45);
    EXPECT_EQ(Achievements().GetProgress("far"), 9);
    // -1 means that no goal is left to reach, even though no reward has been claimed yet.
    EXPECT_EQ(Achievements().ClosestGoal("rich"), -1);
}

TEST_F(GoalsTest, EachGoalReachedIsClaimedOnceInOrder) {
    Run(AchievementsModule_UpdateAchievements{});
    std::vector<BigInteger> announced;
    const Subscription subscription = Achievements().OnStateChanged.Subscribe(
        [&](const AchievementState& state) { announced.push_back(state.Progress); });
    Run(AchievementsModule_AddProgressPack{{{"CollectMoney", "Soft", 5}, {}, {"CollectMoney", "Soft", 15}}});
    // Both announcements show 20, not 5 and then 20, because they are delivered after the whole
    // pack has been applied. The empty entry in the middle changes nothing.
    EXPECT_THAT(announced, ElementsAre(20, 20));
    EXPECT_EQ(Achievements().CanClaimCount(), 2);

    // Progress 20 has reached the goals 10 and 20, so two claims pay 1 and 2, and the third is
    // refused until 40.
    for (bool isPaid : {true, true, false}) EXPECT_EQ(Run(AchievementsModule_ClaimReward{"rich"}), isPaid);
    EXPECT_THAT(Reported(),
                ElementsAre("gain Hard rich 1 AchievemenetsReward", "gain Hard rich 2 AchievemenetsReward"));
    EXPECT_EQ(Purse().Hard, 3);
    EXPECT_EQ(Achievements().ClosestGoal("rich"), 40);
    EXPECT_EQ(Achievements().ClosestReward("rich"), 4);
    EXPECT_FALSE(Achievements().ReceivedAllRewards("rich"));
}

TEST_F(GoalsTest, ADayDrawsDifferentChallengesAndLastsAMinuteShortOfADay) {
    SetSetting("DayliChallangeCount", "2");
    EXPECT_TRUE(Run(DailyChallengeModule_UpdateDailyChallenges{}));
    EXPECT_EQ(Daily().DailyChallenges().at(0).ChallengeId, "hunt");
    EXPECT_EQ(Daily().DailyChallenges().at(1).ChallengeId, "far");
    // The draws move the saved seed on, so an extra, missing or reordered draw shows here even if
    // the same challenges come out.
    EXPECT_EQ(Seed(), 100947);

    // One tick before 1439 minutes the day still runs and a new draw is refused; the next tick
    // allows it.
    Now += TimeSpan::FromMinutes(1439) - TimeSpan{1};
    EXPECT_EQ(Daily().DailyChallengeTimeLeft(Now), 1);
    EXPECT_TRUE(Refuses(DailyChallengeModule_UpdateDailyChallenges{}));
    ++Now.Ticks;
    EXPECT_TRUE(Run(DailyChallengeModule_UpdateDailyChallenges{}));
    // Clearing the state allows a new draw at once, without waiting for the day to end.
    Run(DailyChallengeModule_ClearState{});
    EXPECT_TRUE(Run(DailyChallengeModule_UpdateDailyChallenges{}));
}

TEST_F(GoalsTest, AChallengeOpensTheDayStopsAtItsTargetAndPaysOnce) {
    Listen(Daily().OnChangeProgress, "changed");
    Listen(Daily().OnDailyChallengeComplited, "done");
    Listen(Daily().OnDailyChallengeRefresh, "drawn");
    // A count of 0 does not even open the day; the 3 does, and counts in the same step. "changed"
    // is heard before "drawn" although the draw comes first, since delivery follows the place of
    // the events, not the time of scheduling. Then 3 + 4 = 7 passes the target of 5 and is not cut
    // back to it.
    const std::pair<DailyChallengeModule_AddProgress, std::vector<std::string>> steps[] = {
        {{"DestroyEnemy", "", 0}, {}},     {{"DestroyEnemy", "", 3}, {"changed hunt", "drawn"}},
        {{"DestroyEnemy", "Boss", 1}, {}}, {{"DestroyEnemy", kNil, 4}, {"changed hunt", "done hunt"}},
        {{"DestroyEnemy", "", 1}, {}},     {{"ReachWavePack", "", 6}, {"changed far"}},
        {{"ReachWavePack", "", 6}, {}}};
    for (const auto& [stat, events] : steps) {
        Run(stat);
        EXPECT_EQ(Heard(), events) << stat.challengeType << ' ' << stat.count;
    }
    EXPECT_EQ(Daily().DailyChallenges().size(), 2u);
    EXPECT_EQ(Daily().GetChallengeProgress("hunt"), 7);
    // "far" stands at 6 of 10.
    EXPECT_TRUE(Refuses(DailyChallengeModule_ClaimDailyChallengeReward{"far"}));

    // A finished challenge can still be claimed after its day has run out.
    Now += TimeSpan::FromDays(2);
    for (bool isPaid : {true, false}) EXPECT_EQ(Run(DailyChallengeModule_ClaimDailyChallengeReward{"hunt"}), isPaid);
    EXPECT_THAT(Reported(), ElementsAre("gain Hard hunt 7 DailyChallengeReward"));
    // The second "far" is already complete and "never" was not drawn, so only the first call is
    // heard.
    for (const char* id : {"far", "far", "never"}) Run(DailyChallengeModule_ForceCompleteChallenge{id});
    EXPECT_THAT(Heard(), ElementsAre("changed far", "done far"));
    EXPECT_EQ(Daily().CanClaimCount(), 1);
    EXPECT_EQ(Purse().Hard, 7);
}

TEST_F(GoalsTest, ATutorialsStepsOnlyAdvance) {
    Run(TutorialModule_FinishStep{"Map", 0});
    EXPECT_TRUE(Tutorial().IsFinished("Map", 0));
    EXPECT_FALSE(Tutorial().IsFinished("Map", 1));
    EXPECT_FALSE(Tutorial().IsFinished("Map"));
    // Going back to step 0 must not undo step 1. INT32_MAX is the edge of the range, where step +
    // 1 no longer fits in 32 bits.
    for (int32_t step : {1, 0, INT32_MAX}) Run(TutorialModule_FinishStep{"Map", step});
    EXPECT_TRUE(Tutorial().IsFinished("Map"));
    EXPECT_FALSE(Tutorial().IsFinished("unknown"));
}

TEST_F(GoalsTest, OutgrownTutorialsAreFinishedOnce) {
    Get<PlayerModule>().State.MaxFinishedWave = 10;
    Listen(Tutorial().OnStepFinished, "finished");
    for (int check = 0; check < 2; ++check) Run(TutorialModule_CheckTutorialProress{});
    // The best wave must lie beyond the lock's wave: 10 outgrows Map at 9 but not Shop at 10. Two
    // Map rows and two checks still give one event.
    EXPECT_THAT(Heard(), ElementsAre("finished Map 999"));
    // The state holds a count of steps, one more than the number of the last step, 999.
    EXPECT_EQ(Tutorial().State.TutorialStates.at(0).FinishedSteps, 1000);
}

}  // namespace
}  // namespace ironwake
