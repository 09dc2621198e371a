/*
 * Runs real waves against the player's ship and checks their rhythm, the rewards, the passage
 * between generations, the pauses, the change of ship and the stay at a map point. Enemies are
 * made unsinkable as they appear, so that kills happen when a test sets health to 0. Tests that
 * need a later stage get there by sending the shared logic commands directly, then count the
 * commands sent or watch the enemy list. Counters attached to that list see only what happens
 * after they are added, so the place where a test adds them matters.
 */
#include <set>

#include "battle/flow/spawn_system.h"
#include "battle/ships/ship_movement.h"
#include "battle/stage/battle_camera.h"
#include "engine/scene/time.h"
#include "services/analytics/analytics_prefs.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/generation_module.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/money_module.h"
#include "support/battle_test.h"

namespace ironwake {
namespace {

class WavesTest : public BattleTest {
protected:
    // Only the test kills.
    void SetUp() override {
        BattleTest::SetUp();
        // Unsinkable ships still go down when their health is set to 0, which is how WinWave kills
        // them.
        Waves().EnemiesDamageableList.OnAdded.Add([](Ref<Damagable> enemy) { MakeUnsinkable(*enemy); });
    }

    // Lets each sub-wave appear in full, and kills its enemies from the first or from the last.
    int WinWave(bool lastFirst = false) {
        // The wave is over when the number of completed waves changes, so the loop needs no
        // knowledge of how many sub-waves there are.
        const int wavesWon = Get<MapModule>().GetAllComplitedWaves();
        int kills = 0;
        while (Get<MapModule>().GetAllComplitedWaves() == wavesWon) {
            MakeUnsinkable(Player());
            AwaitEnemy();
            // The ships of a sub-wave do not all appear at once, and killing the first ones too
            // early would call off the rest.
            RunFor(1.6);
            // A separate vector, because each kill takes a ship off the live list while the loop
            // is still running.
            std::vector<Ref<Damagable>> enemies = Enemies();
            if (lastFirst) std::ranges::reverse(enemies);
            for (const Ref<Damagable>& enemy : enemies) enemy->SetHealth(0);
            kills += std::ssize(enemies);
        }
        return kills;
    }

    void SailToTheFirstPoint() {
        while (!Get<MapModule>().IsReachedPoint()) SharedLogicCommand::MapModule::CompleteWave();
    }

    static Vec3 FromPlayer(const SceneObject& object) {
        return Player().Object().InverseTransformPoint(object.Position());
    }
};

TEST_F(WavesTest, AWaveIsTenSubWavesAndABountyForEachKill) {
    std::vector<int> bossRanks;
    Waves().WaveBossSpawned.Add([&](const std::string&, int rank) { bossRanks.push_back(rank); });

    const int kills = WinWave();
    EXPECT_EQ(Sent<MapModule_StartWave>(), 1);
    EXPECT_EQ(Sent<EnemyWavesModule_CompleteSubWave>(), 10);
    EXPECT_EQ(Sent<EnemyWavesModule_GiveRewardShipKill>(), kills);
    EXPECT_EQ(Prefs().GetInt(AnalyticsPrefs::kAttemptKills), kills);
    EXPECT_THAT(bossRanks, testing::ElementsAre(testing::Ge(1)));

    // Brackets the pause between waves: the field is still empty after 2.8 seconds, and the second
    // wave has started by 3.3.
    RunFor(2.8);
    EXPECT_THAT(Enemies(), testing::IsEmpty());
    RunFor(0.5);
    EXPECT_EQ(Sent<MapModule_StartWave>(), 2);
}

TEST_F(WavesTest, ADroneOrTorpedoThatDiesLastPaysToo) {
    std::set<std::string> lastToDie;
    // Relies on the removed enemy being gone from the list by the time of the call, so an empty
    // list means that this one was the last to die.
    Waves().EnemiesDamageableList.OnRemoved.Add([&](Ref<Damagable> enemy) {
        if (Enemies().empty()) lastToDie.insert(enemy->Object().Name);
    });
    SharedLogicCommand::MapModule::CompleteWave();

    int enemies = 0;
    Waves().EnemiesDamageableList.OnAdded.Add([&](Ref<Damagable>) { ++enemies; });
    const auto hasMetBoth = [&] {
        return lastToDie.contains("EnemyTorpedo(Clone)") && lastToDie.contains("enemy_drone_scout(Clone)");
    };
    // Odd passes kill from the last enemy to the first, so that different kinds get their turn to
    // die last. It stops once both names have been met, or after six waves.
    for (int wave = 0; wave < 6 && !hasMetBoth(); ++wave) {
        WinWave(wave % 2 == 1);
        Ui.AnswerAll();
    }
    EXPECT_TRUE(hasMetBoth());
    EXPECT_EQ(Sent<EnemyWavesModule_GiveRewardShipKill>(), enemies);
}

TEST_F(WavesTest, TheGuardOfABossPointIsAGiantWithAPriceOnItsHead) {
    SharedLogicCommand::MapModule::ChooseNewLocation("map_point_9");
    while (!Get<MapModule>().IsLastWave()) SharedLogicCommand::MapModule::CompleteWave();
    MakeUnsinkable(Player());
    AwaitEnemy();
    while (!Get<EnemyWavesModule>().IsEndWave()) SharedLogicCommand::EnemyWavesModule::CompleteSubWave();

    const Ref<Damagable> boss = AwaitEnemy();
    EXPECT_GE(boss->Object().LocalScale().x, 5);
    // The reward is asked for directly, between two readings of the money, so that the difference
    // is the price of this one boss.
    const BigInteger coins = Get<MoneyModule>().Soft();
    const float coeff = Get<Definitions>().BossInPointDefs.At("boss_rustjaw").RewardCoeff;
    Waves().AddKillReward(*boss);
    EXPECT_EQ(Get<MoneyModule>().Soft() - coins, Get<CalculatorModule>().GetShipKillReward(coeff));
    EXPECT_EQ(Waves().AddKillReward(Player()), "");
}

TEST_F(WavesTest, ShipsThatHaveYetToAppearAreCalledOffWhenTheOthersAreDead) {
    AwaitEnemy()->SetHealth(0);
    EXPECT_EQ(Get<EnemyWavesModule>().GetCurrentNumSubWave(), 2);

    // Added after the first sub-wave has ended, so it counts newcomers only. A ship left over from
    // the first would push the number above the size of the second.
    int appeared = 0;
    Waves().EnemiesDamageableList.OnAdded.Add([&](Ref<Damagable>) { ++appeared; });
    RunFor(2);
    EXPECT_EQ(appeared, std::ssize(Get<EnemyWavesModule>().CreateEnemyInSubWave(2)));
}

TEST_F(WavesTest, SinkingEndsOneGenerationAndTheMutationBeginsTheNext) {
    const Ref<ShipController> ship = Player();
    const Ref<Damagable> enemy = AwaitEnemy();
    ship->SetHealth(0);
    // Checked with no frame in between: the sinking clears the field at once, yet the player's
    // ship does not count as dead, and the same object sails on in the next generation.
    EXPECT_FALSE(enemy->IsActiveAndEnabled());
    EXPECT_FALSE(ship->IsDead());

    // No dialog is answered during this time, so neither a new enemy nor a second end of the
    // generation may turn up.
    RunFor(10);
    EXPECT_EQ(Sent<GenerationModule_EndGeneration>(), 1);
    EXPECT_EQ(ShipController::ActiveShips().size(), 1u);
    EXPECT_THAT(Enemies(), testing::IsEmpty());
    EXPECT_TRUE(Ui.IsLoadingScreenShown);

    Ui.AnswerAll();
    EXPECT_EQ(Sent<MutationsModule_AddMutation>(), 1);
    EXPECT_EQ(Sent<GenerationModule_StartGeneration>(), 1);
    EXPECT_EQ(Prefs().GetInt(AnalyticsPrefs::kAttemptNumber), 1);
    EXPECT_FALSE(Ui.IsLoadingScreenShown);
    AwaitEnemy();
    EXPECT_EQ(Sent<MapModule_StartWave>(), 2);
    EXPECT_EQ(ShipController::LocalPlayerShip, ship);
}

TEST_F(WavesTest, AMenuFreezesTheBattleAndABossSlowsIt) {
    const Ref<Damagable> enemy = AwaitEnemy();
    RunFor(1);
    Ui.HasOtherMenu = true;
    // Two frames let the pause take hold before the figures are read, so that they can be compared
    // exactly afterwards.
    RunFrames(2);
    const Vec3 position = enemy->Object().Position();
    const double now = Time::Now();
    RunFor(5);
    EXPECT_EQ(enemy->Object().Position(), position);
    EXPECT_EQ(Time::Now(), now);

    Ui.HasOtherMenu = false;
    while (!Get<EnemyWavesModule>().IsEndWave()) SharedLogicCommand::EnemyWavesModule::CompleteSubWave();
    // Caught in the middle of the slow motion, where time still runs but at less than half speed;
    // a second later it is back to 1.
    RunFor(0.4);
    EXPECT_THAT(Time::Scale(), testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WavesTest, ANewShipTakesOverTheFightEvenIfTheFieldIsClearedMeanwhile) {
    AwaitEnemy();
    Give({.Hard = 10000});
    SharedLogicCommand::ShipsStoreModule::Purchase("ship_tempest");
    SharedLogicCommand::ShipsStoreModule::Equip("ship_tempest");
    // Clears the sub-wave by command right after the change of ship, so that the two events
    // overlap.
    SharedLogicCommand::EnemyWavesModule::CompleteSubWave();
    const Vec3 launch = Player().Object().Position();
    RunFor(1);
    // Applied a second after the change, so that it falls on the new ship.
    MakeUnsinkable(Player());
    RunFor(25);

    EXPECT_EQ(Player().Model.ModelId, "ship_tempest");
    EXPECT_GT(Distance(Player().Object().Position(), launch), 20);
    // The spawn points share a parent that must travel with the new ship: within 1 of it and, with
    // a dot product above 0.99, within about 8 degrees of its heading.
    const Ref<SceneObject> spawnPoints = SpawnSystem::FindFreeSpawnPoint(false)->Object().Parent();
    EXPECT_LT(Length(FromPlayer(*spawnPoints)), 1);
    EXPECT_GT(Dot(spawnPoints->Forward(), Player().Object().Forward()), 0.99f);
    EXPECT_TRUE(IBattleCamera::Current->Rig().IsWithin(Player().Object()));

    // Shows that the battle now listens to the new ship for its end.
    Player().SetHealth(0);
    EXPECT_EQ(Sent<GenerationModule_EndGeneration>(), 1);
}

TEST_F(WavesTest, TheShipLiesStillAtAPointWhateverTheEnemiesDo) {
    RunFor(10);
    SailToTheFirstPoint();
    ASSERT_TRUE(Ui.ReceiveCapture);
    Ui.AnswerAll();
    EXPECT_EQ(Ui.MaxLevelNotices, 0);

    MakeUnsinkable(Player());
    AwaitEnemy();
    // The condition must stay false for the full 90 seconds, so running out of time is the success
    // here.
    EXPECT_FALSE(RunUntil([] { return Player().Model.MovementController->Throttle != 0; }, 90));
    EXPECT_LT(Player().Model.MovementController->Speed(), 0.1f);
}

TEST_F(WavesTest, APointWithNothingLeftToWinSaysSoBeforeEachWave) {
    SailToTheFirstPoint();
    const MapModule& map = Get<MapModule>();
    // Waves are completed by command until the capture level reaches its maximum. One notice is
    // then due with the answers, and another when the next wave begins.
    while (map.GetCaptureLevelPoint(map.GetStartLocation()) < Get<IronwakeSettingsModule>().MaxCaptureMapPoint()) {
        SharedLogicCommand::MapModule::CompleteWave();
    }
    Ui.AnswerAll();
    EXPECT_EQ(Ui.MaxLevelNotices, 1);
    AwaitEnemy();
    EXPECT_EQ(Ui.MaxLevelNotices, 2);
}

}  // namespace
}  // namespace ironwake
