/*
 * Follows single projectiles from the muzzle to their end: which muzzles fire, where a weapon
 * aims, how a flight ends and whom a hit or blast harms. Some tests arm the player and listen to
 * OnShooted; others take a projectile from ProjectilePool and send it off with Init, which gives
 * it target, velocity, damage and team. A finished projectile is not destroyed but deactivated, so
 * a reference to it can still be read, though the pool may hand the same object out again.
 */
#include "battle/player/abilities.h"
#include "battle/projectiles/projectile.h"
#include "battle/projectiles/projectile_pool.h"
#include "engine/math/rotation.h"
#include "support/gunnery_test.h"

namespace ironwake {
namespace {

using testing::Each;
using testing::Field;

class ShotsTest : public GunneryTest {
protected:
    // The projectiles that have just left the weapon's muzzles, by muzzle. Torpedoes are dropped to the sea below.
    static std::vector<size_t> FreshMuzzles(const Weapon& weapon, std::vector<HitInfo>* hits = nullptr) {
        std::vector<size_t> muzzles;
        for (const Ref<Projectile>& projectile : Scenes::FindAll<Projectile>()) {
            // Projectiles waiting in the pool stay in the scene, perhaps where they last were, and
            // must not be counted.
            if (!projectile->Object().IsActiveInHierarchy() || !projectile->IsEnabled()) continue;
            for (size_t i = 0; i < weapon.ShotPoints.size(); ++i) {
                const Vec3 muzzle = weapon.ShotPoints[i]->Position();
                const Vec3 at = projectile->Object().Position();
                // The comparison is exact, so this works only at the moment of firing, before the
                // projectile has moved.
                if (at != muzzle && at != Flat(muzzle)) continue;
                muzzles.push_back(i);
                if (hits) hits->push_back(projectile->ProjectileHitInfo);
            }
        }
        return muzzles;
    }

    // A rocket from the enemy's side, that the test sends itself.
    static Projectile& LaunchRocket(Vec3 from, Vec3 direction, Ref<Damagable> target, Ref<Weapon> launcher) {
        const WeaponStatsIronwake& def = Get<Definitions>().WeaponStatsIronwakes.At("rockets_2");
        Projectile& rocket = Get<ProjectilePool>().GetProjectile("rocket", from, LookRotation(direction));
        // The direction may have any length but zero, since it is normalized and then given the
        // table's speed.
        rocket.Init(target, Vec3(0), Normalized(direction) * def.Speed, def,
                    HitInfo(EffectType::Big, 10, DamageDealerType::Ship), kEnemyTeam);
        rocket.SetWeapon(launcher);
        return rocket;
    }
};

TEST_F(ShotsTest, AGunSharesItsSalvoAndTubesAndRacksTakeTurnsFromTheSecond) {
    Disarm(Player());
    SpawnTarget();
    RunFor(2);

    struct Case {
        const char* WeaponId;
        std::vector<std::vector<size_t>> Muzzles;
    };
    // The inner lists are the muzzles used by one shot. The turret fires both at once, while racks
    // and tubes move on by one before firing: with four muzzles the order is 1, 2, 3, 0 and then 1
    // again.
    for (const Case& test : {Case{"turret_1", {{0, 1}, {0, 1}, {0, 1}}}, Case{"rockets_2", {{1}, {2}, {3}, {0}, {1}}},
                             Case{"torpedo_2", {{1}, {2}, {0}, {1}}}}) {
        SCOPED_TRACE(test.WeaponId);
        WeaponController& gun = Arm(Player(), test.WeaponId);
        gun.Weapon->UpdateWeaponParams(100, 50);
        std::vector<std::vector<size_t>> muzzles;
        gun.OnShooted.Add([&](auto&&...) {
            std::vector<HitInfo> hits;
            muzzles.push_back(FreshMuzzles(*gun.Weapon, &hits));
            // The scene search promises no order by muzzle. Sorting parts the muzzles from their
            // hits, which does no harm, as the hits are checked only against common values.
            std::ranges::sort(muzzles.back());
            // The damage of 100 is divided among the salvo: two shells carry 50 apiece, or 100
            // when critical, and a lone rocket carries 100 or 200. If no projectile was found at a
            // muzzle, at(0) throws.
            const double share = 100.0 / static_cast<double>(hits.size()) * (hits.at(0).IsCritical ? 2 : 1);
            EXPECT_THAT(hits, Each(Field(&HitInfo::Ammount, share)));
            // Whether a shot is critical is decided once for the whole salvo.
            EXPECT_THAT(hits, Each(Field(&HitInfo::IsCritical, hits.at(0).IsCritical)));
        });
        ASSERT_TRUE(RunUntil([&] { return muzzles.size() >= test.Muzzles.size(); }, 20));
        // Shots beyond the expected number are cut off before comparing.
        muzzles.resize(test.Muzzles.size());
        EXPECT_EQ(muzzles, test.Muzzles);
        // The handler refers to locals of this iteration, so the gun must not fire again after
        // they are gone. The wait then lets projectiles still in flight finish before the next
        // weapon is armed.
        Disarm(Player());
        RunFor(7);
    }
}

TEST_F(ShotsTest, OnlyShellsAndTorpedoesLeadTheirTarget) {
    const Ref<ShipController> target = SpawnTarget();
    // The target needs time to get under way, because a resting one would need no lead.
    RunFor(4);
    const Vec3 from = Player().Object().Position();
    const Vec3 middle = target->GetShootingPoint(WeaponController::kAmidships);
    const auto aimFor = [&](const char* weaponId) {
        return WeaponController::GetShootingPointWithPrediction(
            from, target, Vec3(0), Get<Definitions>().WeaponStatsIronwakes.At(weaponId), WeaponController::kAmidships);
    };
    EXPECT_EQ(aimFor("laser_1"), middle);
    EXPECT_EQ(aimFor("rockets_2"), middle);
    EXPECT_GT(Distance(aimFor("turret_1"), middle), 0.1f);
    EXPECT_GT(Distance(aimFor("torpedo_2"), middle), 0.1f);
    // The overload that takes only a speed must agree with the one that takes the whole weapon
    // row.
    EXPECT_EQ(aimFor("turret_1"), WeaponController::GetShootingPointWithPrediction(
                                      from, target, Get<Definitions>().WeaponStatsIronwakes.At("turret_1").Speed,
                                      WeaponController::kAmidships));
}

TEST_F(ShotsTest, AProjectileWithoutItsFlightNeitherMovesNorAgesUntilTheGenerationEnds) {
    // Taken from the pool without a call to Init, so it has no flight.
    const Projectile& shell = Get<ProjectilePool>().GetProjectile("shell", {0, 5, 0}, Quat());
    RunFor(5);
    EXPECT_TRUE(shell.Object().IsActiveSelf());
    EXPECT_EQ(shell.Object().Position(), Vec3(0, 5, 0));

    SharedLogicCommand::GenerationModule::EndGeneration();
    // The end of the generation reaches the pool's projectiles within the next frame.
    RunFrames(1);
    EXPECT_FALSE(shell.Object().IsActiveSelf());
}

TEST_F(ShotsTest, ARocketWithoutATargetDivesTowardsTheOriginAndItsBlastSparesOnlyThePlayer) {
    WeaponController& rack = Arm(Player(), "rockets_2");
    // The rack serves only as the rockets' launcher and must not fire by itself.
    rack.FireWaitTimer = kInfinity;

    // It has never seen a target, so it makes for the point under the world's origin, and the sea ends it there.
    const Vec3 start = Player().Object().Position() + Vec3(0, 8, 60);
    const Projectile& stray = LaunchRocket(start, kUp, nullptr, rack.Weapon);
    ASSERT_TRUE(RunUntil([&] { return !stray.Object().IsActiveSelf(); }, 1));
    EXPECT_LT(stray.Object().Position().y, 0);
    // Fired straight up, it must still have come closer to the origin across the water before the
    // sea ended it.
    EXPECT_LT(Length(Flat(stray.Object().Position())), Length(Flat(start)));

    // The victim stands in for an ally, so that an enemy rocket may strike it.
    const Ref<ShipController> victim = SpawnTarget();
    const Ref<ShipController> bystander = SpawnTarget();
    victim->TeamId = kPlayerTeam;
    // Ships drift and sail, so this puts them back before each check: the victim 4 units to the
    // player's starboard and the bystander 8.
    const auto hold = [&] {
        const Vec3 side = Player().Object().Right() * 4.0f;
        victim->Object().SetPose(Player().Object().Position() + side, Player().Object().Rotation());
        bystander->Object().SetPose(Player().Object().Position() + side * 2.0f, Player().Object().Rotation());
    };
    hold();
    RunFrames(1);
    const double health = Player().Health + Player().Armor;
    LaunchRocket(victim->Object().Position() + Vec3(0, 6, 30), -kForward, victim, rack.Weapon);
    ASSERT_TRUE(RunUntil(
        [&] {
            hold();
            // Either loss ends the wait, and both are checked right afterwards, so the blast must
            // strike both ships in the same step.
            return Loss(*victim) > 0 || Loss(*bystander) > 0;
        },
        10));
    EXPECT_EQ(Loss(*victim), 10);
    // The bystander is still on the rocket's own side, yet it takes the full 10, with no reduction
    // for distance.
    EXPECT_EQ(Loss(*bystander), 10);
    // Health and armour are added together, so damage absorbed by either would show.
    EXPECT_EQ(Player().Health + Player().Armor, health);
}

TEST_F(ShotsTest, AnEnemysTorpedoStrikesAnotherEnemyInItsWay) {
    Disarm(Player());
    const Ref<ShipController> shooter = SpawnTarget();
    const Ref<ShipController> mate = SpawnTarget();
    RunFrames(1);
    const Vec3 start = Flat(mate->Object().Position() + mate->Object().Right() * 15.0f);
    const WeaponStatsIronwake& def = Get<Definitions>().WeaponStatsIronwakes.At("torpedo_2");
    Projectile& torpedo = Get<ProjectilePool>().GetProjectile("torpedo", start, Quat());
    // With no target set, only meeting the mate on its course can cause the hit. The torpedo
    // starts 15 units to the mate's starboard and runs straight at it.
    torpedo.Init(nullptr, Vec3(0), -mate->Object().Right() * def.Speed, def,
                 HitInfo(EffectType::Torpedo, 10, DamageDealerType::Ship, shooter), kEnemyTeam);
    EXPECT_TRUE(RunUntil([&] { return Loss(*mate) > 0; }, 3));
    EXPECT_EQ(Loss(*mate), 10);
}

TEST_F(ShotsTest, ABoostOfNoTimeReloadsAtOnceAndGivesTheWaitsBackInItsFirstFrame) {
    WeaponController& gun = Arm(Player(), "turret_1");
    const float cooldown = gun.CooldownTime;
    const float recharge = gun.RechargeTime;
    // The gun is blocked in three ways at once: an endless wait, an empty clip and a running
    // recharge. The boost has to clear them all.
    gun.FireWaitTimer = kInfinity;
    gun.BulletsCount = 0;
    gun.IsRecharging = true;

    TimedAbility::Extend<WeaponSpeedBoostAbility>(Player().Object(), 0);
    EXPECT_TRUE(gun.CanShoot());
    EXPECT_FALSE(gun.IsRecharging);
    EXPECT_EQ(gun.BulletsCount, gun.Weapon->WeaponDef.ClipSize);
    // The shorter wait applies as soon as Extend returns, even for a boost of no duration.
    EXPECT_FLOAT_EQ(gun.CooldownTime, cooldown * 0.33f);

    RunFrames(1);
    EXPECT_FALSE(Player().Object().GetComponent<WeaponSpeedBoostAbility>());
    // Exact equality requires the old values themselves; dividing by 0.33 again could leave a
    // rounding error.
    EXPECT_EQ(gun.CooldownTime, cooldown);
    EXPECT_EQ(gun.RechargeTime, recharge);
}

}  // namespace
}  // namespace ironwake
