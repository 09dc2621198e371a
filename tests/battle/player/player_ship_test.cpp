/*
 * Tests the player's ship in a fight: guns that follow their slots, repairs, the sharing of fire
 * between targets, incoming torpedoes, timed abilities and skills. Most tests change something
 * through a command or an ability while the battle runs, then compare damage, health or cooldown
 * with a value read beforehand. Where fire is shared out, the guns are kept idle and shots are
 * registered by hand, so that the balancer's sums are known exactly.
 */
#include "battle/damage/damageable_torpedo.h"
#include "battle/damage/entity_effects.h"
#include "battle/player/abilities.h"
#include "battle/player/attack_balancer.h"
#include "engine/assets/templates.h"
#include "shared_logic/modules/inventory_module.h"
#include "support/gunnery_test.h"

namespace ironwake {
namespace {

class PlayerShipTest : public GunneryTest {
protected:
    // Empty for a slot without a gun, which the test of the slots relies on.
    static Ref<Weapon> LightGun(int slot) { return Player().Model.PrimarySlotInfo.at(slot).Weapon; }
    static AttackBalancer& Balancer() { return *Player().GetComponent<AttackBalancer>(); }
    static void OpenChest(std::string_view id) { SharedLogicCommand::ChestsModule_Ironwake::GiveRewardFromChest(id); }

    // Takes the last item of the list, so at least one of that category must be owned.
    static InventoryItem Owned(ItemCategory category) { return Get<InventoryModule>().GetOwnedItems(category).back(); }

    // Holds its fire, so that only the test registers shots.
    static const Weapon& IdleWeapon(std::string_view weaponId) {
        WeaponController& gun = Arm(Player(), weaponId);
        gun.FireWaitTimer = kInfinity;
        // The reference belongs to the gun just armed. A test that needs both kinds finishes with
        // the turret before it arms the tubes.
        return *gun.Weapon;
    }
};

TEST_F(PlayerShipTest, GunsFollowTheSlotsAndGrowWithUpgradesInMidFight) {
    const Ref<ShipController> target = SpawnTarget();
    EquipShip("ship_tempest");
    const Ref<Weapon> gun = LightGun(0);
    const double damage = gun->GetDamage(false).Ammount;
    // A low figure that must survive the upgrade, which shows that stronger guns do not bring a
    // repair with them.
    Player().SetHealth(5);
    Upgrade("WeaponAttack", 5);
    EXPECT_EQ(LightGun(0), gun);
    EXPECT_GT(gun->GetDamage(false).Ammount, damage);
    EXPECT_EQ(Player().Health, 5);

    ASSERT_TRUE(SharedLogicCommand::InventoryModule::EquipItem(Owned(ItemCategory::light), 1));
    // One frame for the old gun to go and the new one to appear in slot 1. The old reference then
    // tests as empty.
    RunFrames(1);
    EXPECT_FALSE(gun);
    EXPECT_FALSE(LightGun(0));
    EXPECT_EQ(LightGun(1)->Object().Parent(), Player().ShipView->PrimarySlotsTf[1]);
    EXPECT_EQ(Player().Model.WeaponControllerList.Count(), 1);
    EXPECT_TRUE(RunUntil([&] { return Loss(*target) > 0; }, 6));
}

TEST_F(PlayerShipTest, OnlyArmourThatWasNeverWornRepairsTheShip) {
    EquipShip("ship_vanguard");
    Give({.Hard = 100'000'000});
    // Items are random, so buying goes on until a second piece of armour turns up, at most 100
    // times. Health is lowered before each purchase, so the repair checked below must come from
    // the last one.
    for (int i = 0; i < 100 && Get<InventoryModule>().GetOwnedItems(ItemCategory::armor).size() < 2; ++i) {
        Player().SetHealth(5);
        ASSERT_TRUE(SharedLogicCommand::InventoryModule::BuyRandomItem());
        RunFrames(1);
    }
    EXPECT_EQ(Loss(Player()), 0);

    Player().SetHealth(5);
    ASSERT_TRUE(SharedLogicCommand::InventoryModule::EquipItem(Owned(ItemCategory::armor), 0));
    EXPECT_EQ(Player().Health, 5);
}

TEST_F(PlayerShipTest, FireMovesOnFromADoomedEnemyUntilTheRecountFindsItAlive) {
    const Weapon& turret = IdleWeapon("turret_1");
    const Ref<Damagable> first = SpawnTarget(100);
    const Ref<Damagable> second = SpawnTarget(100);
    // Exactly 100 registered against 100 health still leaves the enemy as a target; one more makes
    // it doomed and the fire moves on.
    Balancer().RegisterShoot(first, 100);
    EXPECT_EQ(Balancer().GetTarget(turret, first), first);
    Balancer().RegisterShoot(first, 1);
    EXPECT_EQ(Balancer().GetTarget(turret, first), second);

    // Now both are doomed. The turret is still given a target, while the tubes get none until the
    // recount, a little over 5 seconds later, forgets the shots that never landed.
    Balancer().RegisterShoot(second, 101);
    EXPECT_TRUE(Balancer().GetTarget(turret, nullptr));
    const Weapon& tubes = IdleWeapon("torpedo_1");
    EXPECT_FALSE(Balancer().GetTarget(tubes, second));
    RunFor(5.1);
    EXPECT_EQ(Balancer().GetTarget(tubes, second), second);
}

TEST_F(PlayerShipTest, GunsButNotTubesTurnOnAnIncomingTorpedoFirst) {
    const Ref<Damagable> ship = SpawnTarget();
    const Ref<Damagable> torpedo = LaunchTorpedo({-60, 0, 0}, 0.25f);
    EXPECT_EQ(Balancer().GetTarget(IdleWeapon("torpedo_1"), torpedo), ship);
    EXPECT_EQ(Balancer().GetTarget(IdleWeapon("turret_1"), nullptr), torpedo);

    // With the ship gone, the torpedo is the only target left for the turret.
    ship->SetHealth(0);
    Arm(Player(), "turret_1");
    EXPECT_TRUE(RunUntil([&] { return !torpedo; }, 3));
    EXPECT_EQ(Ui.HitsOnPlayer, 0);
}

// Some frames hold two physics steps, and these torpedoes arrive in different ones.
TEST_F(PlayerShipTest, ATorpedoThatArrivesStrikesOnceAndDiesOnce) {
    // Without guns the ship cannot shoot the torpedoes down before they arrive.
    Disarm(Player());
    MakeUnsinkable(Player());
    int deaths = 0;
    for (float distance : {10.0f, 13.0f, 16.5f, 20.0f, 23.0f, 27.5f}) {
        LaunchTorpedo({-distance, 0, 0}, 1)->OnDestroyed.Add([&](auto) { ++deaths; });
        RunFor(1.5);
    }
    EXPECT_EQ(deaths, 6);
    // Six strikes of 7 make 42, so a torpedo that struck twice would give 49.
    EXPECT_EQ(Loss(Player()), 6 * 7);
}

TEST_F(PlayerShipTest, ASpeedBoostEndsWithoutATraceHoweverItWasProlonged) {
    WeaponController& gun = Arm(Player(), "turret_1");
    const float cooldown = gun.CooldownTime;
    // A wait in progress, which the boost must cut short for the gun to be ready at once.
    gun.FireWaitTimer = 3;
    TimedAbility::Restart<WeaponSpeedBoostAbility>(Player().Object());
    EXPECT_TRUE(gun.CanShoot());
    RunFor(1);
    TimedAbility::Restart<WeaponSpeedBoostAbility>(Player().Object());
    OpenChest("chest_rapid_fire");

    // The boost was renewed twice after the first second. It still holds 14.5 seconds after that
    // and is over by 15.5, and the factor of 0.33 is applied once, not once for each renewal.
    RunFor(14.5);
    EXPECT_FLOAT_EQ(gun.CooldownTime, cooldown * 0.33f);
    RunFor(1);
    // Compared exactly, so the old value has to come back without any rounding left over.
    EXPECT_EQ(gun.CooldownTime, cooldown);
    EXPECT_EQ(gun.RechargeTime, gun.Weapon->WeaponDef.RechargeTime);
}

TEST_F(PlayerShipTest, TheShieldMendsATenthASecondAndGoesWhenItIsReplacedOrOver) {
    Player().SetHealthInfo({.Health = 1000}, true);
    Player().SetHealth(100);
    OpenChest("chest_repair");
    RunFor(2);
    TimedAbility::Restart<ShipHealAbility>(Player().Object());
    RunFor(2);
    // The second shield takes the place of the first, so a single effect shows.
    EXPECT_EQ(Effects.Showing(), 1);
    RunFor(4);
    EXPECT_EQ(Effects.Showing(), 0);
    // A tenth of 1000 is 100 a second: 2 seconds of the first shield and 5 of the second add 700
    // to the 100 at the start.
    EXPECT_NEAR(Player().Health, 800, 10);
}

TEST_F(PlayerShipTest, ASkillWorksAtOnceAndOnTheNextShipToo) {
    const double damage = LightGun(0)->GetDamage(false).Ammount;
    SkipWaves(100);
    Give({.Technology = 100});
    ASSERT_TRUE(SharedLogicCommand::SkillTreeModule::PurchaseSkill("Bulk"));
    EXPECT_GT(LightGun(0)->GetDamage(false).Ammount, damage);

    // The skill was bought for the old ship, so its effect has to be put on the new one as well;
    // two frames are allowed for that.
    EquipShip("ship_vanguard");
    RunFrames(2);
    EXPECT_TRUE(Player().Effects.GetEffect(EffectBulk::kId));
}

}  // namespace
}  // namespace ironwake
