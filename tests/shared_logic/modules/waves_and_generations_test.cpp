/*
 * Checks how waves, generations, enemy draws, boss ranks and the player's entry and exit times
 * behave. Progress flows from completed sub-waves into map waves, and from there into the player's
 * lasting record. Ending a generation clears the progress of the attempt but keeps that record.
 * The draw tests set the number of completed waves directly in the map state, since it decides
 * which definition rows apply.
 */
#include <map>
#include <set>

#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/generation_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/player_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"
#include "support/module_test.h"

namespace ironwake {
namespace {

using WavesTest = ModuleTest;

TEST_F(WavesTest, TheTenthSubWaveCompletesTheMapWave) {
    auto& waves = Get<EnemyWavesModule>();
    Listen(waves.OnSubWaveStart, "sub-wave");
    Listen(Get<MapModule>().OnWaveStart, "wave");
    Listen(Get<MapModule>().OnWaveComplited, "won");
    Run(MapModule_StartWave{});
    Run(EnemyWavesModule_CompleteSubWave{});
    EXPECT_THAT(Heard(), ElementsAre("wave 1", "sub-wave 1", "sub-wave 2"));
    EXPECT_THAT(Reported(), ElementsAre("gain Soft EndWave 5 EndWave"));
    // The record follows 10 * completed map waves + current sub-wave: 0 * 10 + 2 here, and 1 * 10
    // + 1 = 11 once the tenth sub-wave is done.
    EXPECT_EQ(Get<PlayerModule>().MaxFinishedWave(), 2);

    // Jumps to the last sub-wave, so that a single completion closes the map wave and the counter
    // returns to 1.
    waves.SetSubWaveNum(10);
    Run(EnemyWavesModule_CompleteSubWave{});
    // Heard yields just what came in since it was last read. Closing the map wave raises no
    // sub-wave event, since the next sub-wave waits for a new StartWave.
    EXPECT_THAT(Heard(), ElementsAre("won"));
    EXPECT_EQ(Purse().Soft, 5 + 7);
    EXPECT_EQ(waves.GetCurrentNumSubWave(), 1);
    EXPECT_EQ(Get<PlayerModule>().MaxFinishedWave(), 11);
    EXPECT_EQ(Run(EnemyWavesModule_GiveRewardShipKill{1000}), "3436");
}

TEST_F(WavesTest, SinkingLosesTheAttemptButNothingLasting) {
    SetRows(Defs.UpgradeDefs, R"([{"Id": "WeaponAttack", "CanUpgrade": true}])");
    // Thirteen completions make one map wave and three sub-waves more, which puts the record at 1
    // * 10 + 4 = 14.
    for (int subWave = 0; subWave < 13; ++subWave) Run(EnemyWavesModule_CompleteSubWave{});
    ASSERT_TRUE(Run(TemporaryUpgradesModule_Upgrade{"WeaponAttack", 1}));
    Purse().Hard = 5;
    // Subscribing after the preparation keeps the events of the thirteen sub-waves out of the
    // expected list, which also fixes the order: upgrades are reset before Soft drops to 0, and
    // both come before the generation ends.
    Listen(Get<TemporaryUpgradesModule>().OnUpgradesResetted, "reset");
    Listen(Get<MoneyModule>().OnSoftChanged, "soft");
    Listen(Get<GenerationModule>().OnGenerationFinished, "finished");
    Listen(Get<GenerationModule>().OnGenerationStarted, "started");

    Run(GenerationModule_EndGeneration{});
    Run(GenerationModule_StartGeneration{});
    EXPECT_THAT(Heard(), ElementsAre("reset", "soft 0", "finished 0", "started 1"));
    EXPECT_EQ(Purse().Soft, 0);
    EXPECT_EQ(Purse().Hard, 5);
    EXPECT_THAT(Get<TemporaryUpgradesModule>().Upgrades(), IsEmpty());
    EXPECT_EQ(Get<CalculatorModule>().GetAiWaveIndex(), 1);
    EXPECT_EQ(Get<MapModule>().GetAllComplitedWaves(), 1);

    // The new attempt is far behind the old one, and a smaller value must not replace the record
    // of 14.
    Run(EnemyWavesModule_CompleteSubWave{});
    EXPECT_EQ(Get<PlayerModule>().MaxFinishedWave(), 14);
}

TEST_F(WavesTest, ASubWaveDrawsFromItsTierWithoutTouchingTheState) {
    SetSetting("MaxEnemiesSubWave", "6");
    SetRows(Defs.EnemyWaveDefs, R"([
        {"Id": "plain", "SubWaveNumber": 1}, {"Id": "lesson_a", "SubWaveNumber": 1, "IsTutorial": true},
        {"Id": "lesson_b", "SubWaveNumber": 1, "IsTutorial": true},
        {"Id": "early", "SubWaveNumber": 5}, {"Id": "late", "SubWaveNumber": 5, "TargetLevel": 7},
        {"Id": "middle", "SubWaveNumber": 5, "TargetLevel": 3},
        {"Id": "a", "SubWaveNumber": 9, "TargetLevel": 50}, {"Id": "b", "SubWaveNumber": 9, "TargetLevel": 60},
        {"Id": "boss", "SubWaveNumber": 10}])");
    const auto& waves = Get<EnemyWavesModule>();
    Get<MapModule>().State.AllCompletedWavesInGenerate = 5;
    // Taken after the state was edited by hand, so that a difference at the end can come only from
    // the draws.
    const int32_t hash = Core().GetStateControlHash();

    EXPECT_THAT(waves.CreateEnemyInSubWave(0), ElementsAre("lesson_a", "lesson_b"));
    // With five waves completed, the tiers 0 and 3 of sub-wave 5 are reached and 7 is not. Only
    // the highest tier reached supplies enemies, so early is left out as well.
    EXPECT_EQ(waves.CreateEnemyInSubWave(5), std::vector<std::string>(4, "middle"));
    EXPECT_EQ(waves.EnemyDefsByLevel(2, 5).at(0)->Id, "early");
    // A number past the tenth sub-wave falls back to the rows of the tenth, whereas one within the
    // range that has no rows throws.
    EXPECT_THAT(waves.CreateEnemyInSubWave(11), ElementsAre("boss"));
    EXPECT_THROW(waves.CreateEnemyInSubWave(2), std::out_of_range);

    // With no tier reached, every row of the sub-wave may come.
    std::set<std::string> seen;
    // The draws are random, so one of them could miss a row; twenty draws of six make it very
    // unlikely that a or b never shows up.
    for (int draw = 0; draw < 20; ++draw) {
        const auto ids = waves.CreateEnemyInSubWave(9);
        EXPECT_EQ(ids.size(), 6u);
        seen.insert(ids.begin(), ids.end());
    }
    EXPECT_THAT(seen, ElementsAre("a", "b"));
    EXPECT_EQ(Core().GetStateControlHash(), hash);
}

TEST_F(WavesTest, ABossGetsItsRankFromTheLastRowReached) {
    SetRows(Defs.EnemyWaveDefs, R"([{"Id": "boat"}, {"Id": "boss", "RoleType": "Boss"}])");
    SetRows(Defs.BossRankWeightDefs, R"([{"Level": 2, "Weight": [0, 5, 0]}, {"Level": 4, "Weight": [0, 0, 1]}])");
    // The level compared with the rows is the completed waves plus one. With 0 completed it is 1,
    // below the first row, and the rank is 1; with 2 completed it is 3, so the row of level 2
    // still applies.
    for (auto [completed, rank] : {std::pair{0, 1}, {1, 2}, {2, 2}, {3, 3}}) {
        Get<MapModule>().State.AllCompletedWavesInGenerate = completed;
        EXPECT_EQ(Get<EnemyWavesModule>().GetRank("boss"), rank) << completed;
    }
    EXPECT_EQ(Get<EnemyWavesModule>().GetRank("boat"), 0);
}

TEST_F(WavesTest, ABossRankIsDrawnInProportionToItsWeight) {
    SetRows(Defs.EnemyWaveDefs, R"([{"Id": "boss", "RoleType": "Boss"}])");
    SetRows(Defs.BossRankWeightDefs, R"([{"Level": 1, "Weight": [1, 3, 0]}, {"Level": 3, "Weight": [0, 0, 0]}])");
    std::map<int32_t, int> ranks;
    for (int draw = 0; draw < 400; ++draw) ++ranks[Get<EnemyWavesModule>().GetRank("boss")];
    // Weights of 1 and 3 share 400 draws as about 100 and 300, and the bounds leave wide room for
    // chance. ElementsAre also demands that rank 3, with weight 0, does not occur.
    ASSERT_THAT(ranks, ElementsAre(testing::Pair(1, testing::Gt(50)), testing::Pair(2, testing::Gt(250))));

    // No weight to go by: every share is undefined but the last, which always closes at 1.
    Get<MapModule>().State.AllCompletedWavesInGenerate = 2;
    EXPECT_EQ(Get<EnemyWavesModule>().GetRank("boss"), 3);
}

TEST_F(WavesTest, TurningTheClockBackMovesTheEntryButNotTheExit) {
    const DateTime later = Now;
    // The second pass runs with the clock 100 seconds earlier. The exit keeps the later time,
    // hence 0 seconds, while the entry takes the earlier one, hence 100.
    for (DateTime time : {later, later - TimeSpan::FromSeconds(100)}) {
        Now = time;
        Run(PlayerModule_SetExitTime{});
        Run(PlayerModule_SetGameEnterTime{});
    }
    EXPECT_EQ(Get<PlayerModule>().SecondsFromExit(later), 0);
    EXPECT_EQ(Get<PlayerModule>().SecondsFromPreviousEnter(later), 100);
}

}  // namespace
}  // namespace ironwake
