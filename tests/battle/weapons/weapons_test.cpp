/*
 * Tests weapons in action: their cadence and damage, when they may fire, how far a rocket's blast
 * reaches, what a shell passes or hits, and when projectiles are reused. Weapon tests arm the
 * player, let the gun fire by itself and measure the target's loss, steering it through the state
 * of Eye and Ui. Shell tests skip the gun and call FireShell. Disarming the player first keeps
 * shots from its other weapons out of the measured loss.
 */
#include "battle/damage/scenery_hits.h"
#include "battle/projectiles/projectile.h"
#include "battle/projectiles/projectile_pool.h"
#include "battle/ships/ship_movement.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "support/gunnery_test.h"

namespace ironwake {
namespace {

using testing::ElementsAre;

class WeaponsTest : public GunneryTest {
protected:
    // Sends a pooled shell off on the player's side with 10 damage. The velocity is used as given
    // and is not a distance per second: below, a shell of velocity 2 has to cover 8 units within
    // one second.
    static Projectile& FireShell(Vec3 from, Vec3 velocity, Ref<Damagable> target = {}) {
        Projectile& shell = Get<ProjectilePool>().GetProjectile("shell", from, Quat());
        shell.Init(target, Vec3(0), velocity, Get<Definitions>().WeaponStatsIronwakes.At("turret_1"),
                   HitInfo(EffectType::Big, 10, DamageDealerType::Ship), kPlayerTeam);
        return shell;
    }
};

class EachWeaponTest : public GunneryTest, public testing::WithParamInterface<const char*> {};

TEST_P(EachWeaponTest, HitsAMovingTargetAtItsCadence) {
    Disarm(Player());
    const Ref<ShipController> target = SpawnTarget();
    RunFor(4);
    // A target lying still would not show that the weapon hits a moving one.
    ASSERT_GT(Length(target->Model.MovementController->GetVelocity()), 0.5f);

    WeaponController& gun = Arm(Player(), GetParam());
    const WeaponStatsIronwake def = gun.Weapon->WeaponDef;
    std::vector<double> shots;
    gun.OnShooted.Add([&](auto&&...) { shots.push_back(Time::Now()); });
    RunFor(15);
    // No new shot may start now, while those in the air get a whole lifetime to land before the
    // loss is counted.
    gun.FireWaitTimer = kInfinity;
    RunFor(def.ProjectileLifetime);

    // More shots than one clip holds means that at least one recharge is among the measured waits.
    ASSERT_GT(std::ssize(shots), def.ClipSize);
    for (size_t i = 1; i < shots.size(); ++i) {
        // Shots count from 0, so with a clip of 4 the waits before shots 4 and 8 are recharges and
        // the others cooldowns.
        const float wait = i % def.ClipSize == 0 ? def.RechargeTime : def.CooldownTime;
        EXPECT_GE(shots[i] - shots[i - 1], wait) << i;
        EXPECT_LE(shots[i] - shots[i - 1], wait + 0.1) << i;
    }
    // Each shot must land and do exactly 100, however many projectiles share it.
    EXPECT_DOUBLE_EQ(Loss(*target), 100.0 * shots.size());
    EXPECT_EQ(Effects.Showing(), 0);
}

// The weapon ids also serve as test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, EachWeaponTest,
                         testing::Values("turret_1", "machinegun_1", "torpedo_2", "rockets_2", "laser_1"),
                         [](const auto& test) { return test.param; });

TEST_F(WeaponsTest, InFirstPersonAHandWeaponWaitsForAnAimedEnemyAndAnAutomaticOneDoesNot) {
    Eye->InGlobalMode = false;
    WeaponController& gun = Arm(Player(), "turret_1");
    const Ref<ShipController> first = SpawnTarget();
    RunFor(4);
    EXPECT_EQ(Loss(*first), 0);

    // The same gun merely changes its category, so nothing but the category can explain that it
    // now fires without an aimed enemy.
    gun.Weapon->ItemCategory = ItemCategory::rockets;
    EXPECT_TRUE(RunUntil([&] { return Loss(*first) > 0; }, 3));
    EXPECT_EQ(Eye->Shakes, 0);

    gun.Weapon->ItemCategory = ItemCategory::light;
    const Ref<ShipController> second = SpawnTarget();
    // This is the enemy being aimed at, which a hand weapon waits for in this view.
    Eye->SavedDamageable = second;
    EXPECT_TRUE(RunUntil([&] { return Loss(*second) > 0; }, 6));
    EXPECT_GT(Eye->Shakes, 0);
}

TEST_F(WeaponsTest, NoWeaponFiresBeneathAMenu) {
    WeaponController& laser = Arm(Player(), "laser_1");
    const Ref<ShipController> target = SpawnTarget();
    RunFor(3);
    Ui.HasOtherMenu = true;
    RunFrames(3);

    const double loss = Loss(*target);
    // With the laser charged again, only the menu can be holding its fire.
    laser.RechargeNow();
    RunFor(1);
    EXPECT_EQ(Loss(*target), loss);
}

TEST_F(WeaponsTest, ARocketsBlastCatchesShipsNearItsVictim) {
    Disarm(Player());
    const Ref<ShipController> victim = SpawnTarget();
    const Ref<ShipController> neighbour = SpawnTarget();
    const Ref<ShipController> distant = SpawnTarget();
    RunFor(3);

    Eye->InGlobalMode = false;
    Eye->SavedDamageable = victim;
    Arm(Player(), "rockets_1");
    ASSERT_TRUE(RunUntil(
        [&] {
            // Both ships are kept in line behind the victim as seen from the player, so the rocket
            // meets the victim first. At 3.5 units the neighbour is within the blast, and at 20
            // the third ship is outside it.
            const Vec3 away = Normalized(Flat(victim->Object().Position() - Player().Object().Position()));
            neighbour->Object().SetPose(victim->Object().Position() + away * 3.5f, victim->Object().Rotation());
            distant->Object().SetPosition(victim->Object().Position() + away * 20.0f);
            return Loss(*victim) > 0;
        },
        6));
    EXPECT_EQ(Loss(*victim), 100);
    // The blast does the neighbour the same damage as the victim.
    EXPECT_EQ(Loss(*neighbour), 100);
    EXPECT_EQ(Loss(*distant), 0);
}

TEST_F(WeaponsTest, AShotPassesItsOwnSideAndEndsInTheSeaOrOnLand) {
    const Ref<SceneObject> berg = SceneObject::Create("Berg");
    berg->Layer = LayerNamed("Hitable");
    berg->SetPosition({0, 5, 10});
    berg->AddComponent<SphereCollider>(2.0f);
    berg->AddComponent<DamageObstacle>();

    const double health = Player().Health + Player().Armor;
    // The shell sinks 1 unit for every 20 it travels sideways. It passes the player's ship after 8
    // units, about 0.6 above the ship's origin, and reaches the water beyond it.
    FireShell(Player().Object().Position() + Vec3(8, 1, 0), {-2, -0.1f, 0});
    RunFor(1);
    // The sphere's near side is at z = 10 - 2 = 8, straight ahead of this shell.
    FireShell({0, 5, 0}, {0, 0, 2});
    RunFor(1);
    EXPECT_EQ(Player().Health + Player().Armor, health);
    // The order matters: the second before the next shot lets the first shell reach the water
    // before the other strikes the berg.
    EXPECT_THAT(Effects.SceneryHits, ElementsAre("Water", "SnowHit"));
}

TEST_F(WeaponsTest, AShellFiredAtPointBlankStillHits) {
    Disarm(Player());
    const Ref<ShipController> target = SpawnTarget();
    FireShell(target->GetShootingPoint(0.5f) + target->Object().Right() * 2.0f, -target->Object().Right(), target);
    // The shell starts 2 units from its aiming point and has a single frame in which to strike.
    RunFrames(1);
    EXPECT_EQ(Loss(*target), 10);
}

TEST_F(WeaponsTest, ProjectilesAreReusedOnceTheyAreOldOrTheGenerationHasEnded) {
    const Projectile& first = FireShell({0, 5, 0}, kUp);
    // A shell's life ends between 2.9 and 3.1 seconds. At 2.9 the first is still flying, so the
    // pool must supply another object.
    RunFor(2.9);
    const Projectile& second = FireShell({0, 5, 0}, kUp);
    EXPECT_NE(&second, &first);
    RunFor(0.2);
    // Comparing addresses shows that the expired shell itself is handed out again, while the
    // second is only 0.2 seconds old.
    EXPECT_EQ(&FireShell({0, 5, 0}, kUp), &first);

    SharedLogicCommand::GenerationModule::EndGeneration();
    RunFrames(1);
    EXPECT_FALSE(first.Object().IsActiveSelf());
    EXPECT_FALSE(second.Object().IsActiveSelf());
    // An unknown kind of projectile raises an error instead of yielding an empty object.
    EXPECT_THROW(Get<ProjectilePool>().GetProjectile("brick", Vec3(0), Quat()), AssetError);
}

}  // namespace
}  // namespace ironwake
