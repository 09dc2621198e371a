/*
 * Buys drones for the player or sets enemy drones on it, then lets the battle run and judges them
 * by what they do to targets, health and money. Buy goes through the upgrades, while
 * SpawnEnemyDrone clones a cached model and enters it in the list of enemies itself. Player guns
 * are mostly disarmed, so that kills and damage can be put down to the drones. The last tests look
 * closer, at single bullets, speeds and the places that a tactic picks.
 */
#include <set>

#include "battle/damage/entity_effects.h"
#include "battle/drones/drone_controller.h"
#include "battle/drones/drone_movement_controller.h"
#include "battle/drones/tactic_base.h"
#include "battle/projectiles/projectile.h"
#include "battle/projectiles/projectile_pool.h"
#include "foundation/resources/caches.h"
#include "shared_logic/modules/money_module.h"
#include "support/gunnery_test.h"

namespace ironwake {
namespace {

class DronesTest : public GunneryTest {
protected:
    static std::vector<Ref<DroneController>> Drones() { return Scenes::FindAll<DroneController>(); }

    // Returns the last drone found, taking it for the new one. If the upgrade brought none, size()
    // - 1 wraps round and at() throws, which fails the test.
    static Ref<DroneController> Buy(const std::string& entity) {
        Upgrade(entity + "Count");
        Disarm(Player());
        return Drones().at(Drones().size() - 1);
    }

    static Ref<DroneController> SpawnEnemyDrone(const std::string& defId) {
        const Ref<SceneObject> original = Caches::Drones().Get(Get<Definitions>().EnemyWaveDefs.At(defId).ModelId);
        const Vec3 position = Player().Object().Position() + Vec3(-30, 5, 0);
        const auto drone = Instantiate(original, position, Quat())->GetComponent<DroneController>();
        // The drone gets no carrier here, unlike the striker in the last test, which is tied to a
        // ship.
        drone->UseAiModel(nullptr, defId);
        Waves().EnemiesDamageableList.Add(drone);
        return drone;
    }
};

TEST_F(DronesTest, HuntersWaitByTheShipThenWorkThroughTheEnemiesAndComeBack) {
    for (const std::string entity : {"LaserDrone", "MachinegunDrone"}) {
        SCOPED_TRACE(entity);
        const Ref<DroneController> drone = Buy(entity);
        const auto isHome = [&] { return Distance(drone->Object().Position(), Player().Object().Position()) < 15; };
        RunFor(3);
        EXPECT_FALSE(drone->InAction());
        EXPECT_TRUE(isHome());

        const Ref<Damagable> first = SpawnTarget(30);
        const Ref<Damagable> second = SpawnTarget(30);
        // A Ref turns false once its object is destroyed, so this waits for both targets to be
        // sunk. With the player disarmed, that is the drone's work.
        EXPECT_TRUE(RunUntil([&] { return !first && !second; }, 20));
        EXPECT_TRUE(RunUntil(isHome, 6));
        EXPECT_EQ(Effects.Showing(), 0);
        SharedLogicCommand::GenerationModule::EndGeneration();
        RunFrames(1);
    }
}

TEST_F(DronesTest, SupportDronesMendHullAndArmourAndTheMinerEarns) {
    const Ref<DroneController> healer = Buy("HealDrone");
    const Ref<DroneController> armorer = Buy("RepairDrone");
    Buy("MiningDrone");
    const BigInteger coins = Get<MoneyModule>().Soft();
    RunFor(1);

    // Raises the maximums far out of reach and, through the false, keeps the current values. That
    // leaves room to mend during the whole run; at full health nothing could be gained.
    Player().SetHealthInfo({.Health = 1e6, .Armor = 1e6}, false);
    const double health = Player().Health;
    const double armor = Player().Armor;
    RunFor(10);
    // A lower limit for ten seconds of work: a Power of 5 must bring more than 30.
    EXPECT_GT(Player().Health - health, healer->Power * 6);
    EXPECT_GT(Player().Armor - armor, armorer->Power * 6);
    EXPECT_EQ(Sent<RewardModule_AddMiningReward>(), 2);
    EXPECT_GT(Get<MoneyModule>().Soft(), coins);
}

TEST_F(DronesTest, TheShipHasAsManyAsWereBoughtThroughLossesAndAChangeOfShipUntilItSinks) {
    Upgrade("HealDroneCount", 2);
    ASSERT_EQ(Drones().size(), 2);
    const Ref<DroneController> survivor = Drones()[1];
    const double power = survivor->Power;
    Drones()[0]->SetHealth(0);
    // Damaged on purpose, so that the Loss of 0 below shows that the upgrade also restores the
    // drone.
    survivor->SetHealth(1);
    Upgrade("HealDronePower");
    EXPECT_GT(survivor->Power, power);
    EXPECT_EQ(Loss(*survivor), 0);

    Upgrade("LaserDroneCount");
    // The survivor and the new laser drone make 2. The lost drone is replaced about ten seconds
    // after its loss, so it is missing at 9.5 and back at 10.5.
    RunFor(9.5);
    EXPECT_EQ(Drones().size(), 2);
    RunFor(1);
    EXPECT_EQ(Drones().size(), 3);

    EquipShip("ship_vanguard");
    RunFor(1);
    EXPECT_EQ(Drones().size(), 3);

    Player().SetHealth(0);
    RunFrames(1);
    Ui.AnswerAll();
    // Longer than the replacement delay of about ten seconds, so a drone that still came back
    // after the sinking would be seen.
    RunFor(11);
    EXPECT_EQ(Drones().size(), 0);
    EXPECT_EQ(Effects.Showing(), 0);
}

TEST_F(DronesTest, TheHeavyLaserLeavesItsTargetWeakened) {
    const Ref<DroneController> drone = Buy("LaserDrone");
    drone->Effects.AddEffect(std::make_unique<EffectHeavyLaser>(0.5));
    const Ref<Damagable> target = SpawnTarget();
    ASSERT_TRUE(RunUntil([&] { return Loss(*target) > 0; }, 10));
    // The 0.5 carried over from the drone makes a hit of 10 count as 15.
    EXPECT_EQ(target->Effects.ApplyGainedDamageBonus(10), 15);
}

TEST_F(DronesTest, AScoutStrafesThePlayerUntilItIsShotDownAndAStrikerExplodesOnce) {
    Disarm(Player());
    MakeUnsinkable(Player());
    const Ref<DroneController> striker = SpawnEnemyDrone("striker_2_7");
    int deaths = 0;
    striker->OnDestroyed.Add([&](auto) { ++deaths; });
    // Nothing shoots at the striker, so its end comes from its own explosion, which must count as
    // one hit and one death.
    ASSERT_TRUE(RunUntil([&] { return !striker; }, 15));
    EXPECT_EQ(Ui.HitsOnPlayer, 1);
    EXPECT_EQ(deaths, 1);

    const Ref<DroneController> scout = SpawnEnemyDrone("scout_1_5");
    EXPECT_TRUE(RunUntil([&] { return Ui.HitsOnPlayer > 10; }, 10));
    // The player's gun is fitted after the scout has scored its hits, since it could bring the
    // scout down before that.
    Arm(Player(), "turret_1");
    EXPECT_TRUE(RunUntil([&] { return !scout; }, 4));
}

TEST_F(DronesTest, AStrikerShotDownWithinReachOfThePlayerDoesNotGoOff) {
    Disarm(Player());
    const Ref<DroneController> striker = SpawnEnemyDrone("striker_2_7");
    RunFrames(2);
    // Makes sure that the striker is attacking; an idle one would leave the player unharmed for
    // another reason.
    ASSERT_TRUE(striker->InAction());
    striker->SetHealthInfo({.Health = 1}, true);
    // Puts it right on the place it is making for, where its next update could set it off. With
    // health at 1, the shell's 10 is enough to kill it first.
    striker->Object().SetPosition(striker->GetComponent<DroneMovementController>()->TargetMovePosition);

    // The shell strikes in the physics step, before the frame's updates.
    const Vec3 above = striker->Object().Position() + Vec3(0, 1.5f, 0);
    Get<ProjectilePool>()
        .GetProjectile("shell", above, Quat())
        .Init(striker, Vec3(0), {0, -2, 0}, Get<Definitions>().WeaponStatsIronwakes.At("turret_1"),
              HitInfo(EffectType::Big, 10, DamageDealerType::Ship), kPlayerTeam);
    RunFrames(1);
    EXPECT_FALSE(striker);
    EXPECT_EQ(Ui.HitsOnPlayer, 0);
}

TEST_F(DronesTest, AGunDroneFiresNoFasterThanItsCooldownAndEachGunCarriesItsShare) {
    const Ref<DroneController> drone = Buy("MachinegunDrone");
    // An even chance, so that both plain and critical hits are likely to turn up among the shots.
    drone->CriticalChance = 50;
    SpawnTarget();

    // The bullets in flight at the previous check. One that is not in this set is a new shot.
    std::set<const Projectile*> flying;
    std::vector<double> shots;
    RunUntil(
        [&] {
            std::set<const Projectile*> now;
            for (const Ref<Projectile>& bullet : Scenes::FindAll<Projectile>()) {
                // Bullets come from a pool, so idle ones exist too. Leaving them out of the set
                // lets a reused bullet count as a new shot.
                if (!bullet->Object().IsActiveInHierarchy() || !bullet->IsEnabled()) continue;
                now.insert(bullet.Get());
                if (flying.contains(bullet.Get())) continue;
                const HitInfo& hit = bullet->ProjectileHitInfo;
                // Two guns share the drone's power and a critical hit doubles it: a Power of 8
                // gives hits of 4 or 8.
                EXPECT_EQ(hit.Ammount, drone->Power / 2 * (hit.IsCritical ? 2 : 1));
                EXPECT_EQ(hit.Dealer, DamageDealerType::Drone);
                shots.push_back(Time::Now());
            }
            flying = std::move(now);
            return shots.size() >= 8;
        },
        20);
    ASSERT_GE(shots.size(), 8);
    // Shots of both guns are in one list, so the gap holds between any two in a row. The small
    // allowance is for rounding in the clock.
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], 0.25 - 1e-6) << i;
}

TEST_F(DronesTest, ADroneKeepsItsSpeedLimitAndAPatrolWithoutWaitsMovesOnOnceAFrame) {
    const Ref<DroneController> drone = Buy("MiningDrone");
    // Far enough away for the drone to reach full speed on its way back; the check below wants the
    // limit both reached and not exceeded.
    drone->Object().SetPosition({-50, 5, 0});
    float topSpeed = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            topSpeed = std::max(topSpeed, Length(drone->GetComponent<IMovement>()->GetVelocity()));
            return drone->DistanceToTarget() < 5;
        },
        20));
    EXPECT_NEAR(topSpeed, drone->Model.MaxVelocity, 1e-3);

    // A tactic that is in position at once and has nothing to wait for. Each Update must pick one
    // new station and return, and not go on picking within the same call.
    struct Restless final : TacticBase {
        using TacticBase::TacticBase;
        bool IsDroneInPosition() const override { return true; }
        float GetPatrolWaitTime() const override { return 0; }
        void UpdateTargetPosition() override { ++Stations; }
        int Stations = 0;
    } tactic(Player(), *drone);
    for (int frame = 0; frame < 3; ++frame) tactic.Update();
    EXPECT_EQ(tactic.Stations, 3);
}

TEST_F(DronesTest, AStrikerKeepsToItsHeightsIsOnStationWithinThreeUnitsAndHoldsOffWithNothingToStrike) {
    const Ref<SceneObject> original = Caches::Drones().Get("enemy_drone_striker");
    const auto drone =
        Instantiate(original, Player().Object().Position() + Vec3(-40, 8, 0), Quat())->GetComponent<DroneController>();
    Disarm(Player());
    const Ref<ShipController> carrier = SpawnTarget();
    drone->UseAiModel(carrier, "striker_2_7");
    // Station keeping is tested below at 2.9 and 3.1, and this shows that the reach of three is
    // wider than the model's own TargetDistance.
    ASSERT_LT(drone->Model.TargetDistance, 3);
    const auto& flight = *drone->GetComponent<DroneMovementController>();
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        EXPECT_GE(flight.TargetMovePosition.y, drone->Model.MinHeight);
        EXPECT_LE(flight.TargetMovePosition.y, drone->Model.MaxHeight);
    }
    EXPECT_TRUE(drone->InAction());
    drone->Object().SetPosition(flight.TargetMovePosition + Vec3(0, 2.9f, 0));
    EXPECT_TRUE(drone->IsDroneInPosition());
    drone->Object().SetPosition(flight.TargetMovePosition + Vec3(0, 3.1f, 0));
    EXPECT_FALSE(drone->IsDroneInPosition());

    // While the player's ship counts as sunk it waits by its carrier, and does not go off, however close it is.
    Player().Health = 0;
    for (int frame = 0; frame < 10; ++frame) {
        // Repeated in each round, because the target place may move from frame to frame and the
        // drone has to be right on it when the frame runs.
        drone->Object().SetPosition(flight.TargetMovePosition);
        RunFrames(1);
        ASSERT_TRUE(drone);
        EXPECT_FALSE(drone->InAction());
    }
    EXPECT_EQ(Ui.HitsOnPlayer, 0);
    EXPECT_EQ(Loss(*carrier), 0);
}

}  // namespace
}  // namespace ironwake
