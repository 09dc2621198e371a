/*
 * Checks how hits, healing, regeneration and timed effects change a damageable entity's health and
 * armour, and how aim points are found on its hull and rails. Make builds a bare Target with given
 * maximums, and the tests then call it directly, running frames just where regeneration, expiry or
 * removal needs them. Rails are plain objects whose Start and End children mark the line that the
 * aiming code works along.
 */
#include "battle/damage/damagable.h"

#include "battle/damage/entity_effects.h"
#include "battle/damage/rails.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"
#include "support/vector_matchers.h"

namespace ironwake {
namespace {

class Target final : public Damagable {
public:
    int HitsShown = 0;

private:
    void ApplyHitEffect(const HitInfo&) override { ++HitsShown; }
};

class DamagableTest : public EngineTest {
protected:
    // The default argument is evaluated at each call, so targets made without an object do not
    // share one.
    static Ref<Target> Make(ArmorInfo info, Ref<SceneObject> object = SceneObject::Create("Target")) {
        const Ref<Target> target = object->AddComponent<Target>();
        target->SetHealthInfo(info, true);
        return target;
    }

    static HitInfo Hit(double amount) { return {amount, DamageDealerType::Ship}; }

    // From z = -halfLength to z = halfLength.
    static Ref<AimRail> MakeRail(float halfLength) {
        const Ref<SceneObject> rail = SceneObject::Create("Rail");
        SceneObject::Create("Start", rail)->SetLocalPosition({0, 0, -halfLength});
        SceneObject::Create("End", rail)->SetLocalPosition({0, 0, halfLength});
        return rail->AddComponent<AimRail>();
    }
};

TEST_F(DamagableTest, ArmourTakesAHitBeforeHealthDoes) {
    const Ref<Target> target = Make({.Health = 100, .Armor = 80});
    // The first 50 leaves 30 of the 80 armour. The second takes those 30 and passes 20 on to
    // health. The last shows that a hit of 0.4 still costs a whole point.
    const struct { double Amount, Armor, Health; } hits[] = {{50, 30, 100}, {50, 0, 80}, {0.4, 0, 79}};
    for (const auto& hit : hits) {
        target->ApplyHit(Hit(hit.Amount));
        EXPECT_EQ(target->Armor, hit.Armor);
        EXPECT_EQ(target->Health, hit.Health);
    }
    // Without armour the maximum is 0 too, and the result must be 0 and not the outcome of 0 / 0.
    EXPECT_EQ(Make({.Health = 5})->GetNormalizedArmor(), 0);
}

TEST_F(DamagableTest, TheKillingHitIsTheLastThatCounts) {
    const Ref<Target> target = Make({.Health = 10});
    int deaths = 0;
    target->OnDestroyed.Add([&](auto) { ++deaths; });

    target->ApplyHit(Hit(10));
    // The dead target stays in place until the next frame, so later hits and healing still reach
    // it and have to be ignored.
    target->ApplyHit(Hit(10));
    target->ApplyHill(10);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(target->IsDead());
    EXPECT_EQ(target->HitsShown, 1);
    EXPECT_EQ(target->DamageQueue->size(), 1u);

    RunFrames(1);
    EXPECT_FALSE(target);
}

TEST_F(DamagableTest, ThePlayerOutlivesItsDeathAndQueuesNoHits) {
    const Ref<Target> player = Make({.Health = 10});
    player->IsLocalPlayer = true;
    player->ApplyHit(Hit(99));
    RunFrames(1);
    ASSERT_TRUE(player);
    // A hit of 99 on 10 health stops at 0 and does not go below.
    EXPECT_EQ(player->Health, 0);
    EXPECT_TRUE(player->DamageQueue->empty());
}

TEST_F(DamagableTest, RegenerationGivesTheArmourWhatHealthDoesNotTake) {
    // Rates per second out of a regeneration of 30. At 88 health 12 are missing, so health takes
    // 12 and armour the other 18. At 98 the 2 missing are still set aside, which leaves armour 28.
    const struct {
        double Health, HealthGain, ArmorGain;
    } cases[] = {{50, 30, 0}, {88, 12, 18}, {98, 0 /* too little for one frame */, 28}, {100, 0, 30}};
    for (const auto& start : cases) {
        const Ref<Target> target = Make({.Health = 100, .Armor = 100, .Regen = 30});
        target->SetHealth(start.Health);
        target->SetArmor(0);
        RunFrames(1);
        EXPECT_NEAR(target->Health - start.Health, start.HealthGain * Time::Delta(), 1e-6) << start.Health;
        EXPECT_NEAR(target->Armor, start.ArmorGain * Time::Delta(), 1e-6) << start.Health;
    }
}

TEST_F(DamagableTest, ALoweredMaximumBitesAtTheNextHit) {
    const Ref<Target> target = Make({.Health = 100});
    // The false keeps the current health, so it stays at 100 above the new maximum of 40. Healing
    // neither adds to it nor cuts it down; the hit below does, as 99 is limited to 40.
    target->SetHealthInfo({.Health = 40}, false);
    target->ApplyHill(5);
    EXPECT_EQ(target->Health, 100);
    target->ApplyHit(Hit(1));
    EXPECT_EQ(target->Health, 40);
}

TEST_F(DamagableTest, SkillsFollowTheirOwnersHealth) {
    const Ref<Target> ship = Make({.Health = 1000});
    EntityActiveEffects& effects = ship->Effects;
    effects.AddEffect(EntityEffectFactory::BuildEffect("Bulk", 9, ship));
    // Takes the place of the Bulk added before it: the 150 expected at full health comes from 0.5
    // alone.
    effects.AddEffect(EntityEffectFactory::BuildEffect("Bulk", 0.5, ship));
    effects.AddEffect(EntityEffectFactory::BuildEffect("SurvivalInstincts", 0.4, ship));
    effects.AddEffect(EntityEffectFactory::BuildEffect("Unknown", 1, ship));
    effects.AddEffect(std::make_unique<EffectDamageControl>(ship, 2, 0.5f));

    const struct {
        double Health, Damage, HealBonus;
    } cases[] = {{1000, 150, 0}, {999, 100.04, 0}, {500, 120, 20}, {250, 130, 20}};
    // At 999 of 1000 Bulk has ceased, and SurvivalInstincts adds 0.4 times the missing share:
    // 0.001 gives 100.04, a half gives 120 and three quarters give 130. Damage control doubles a
    // bonus of 10 from half health downwards, the half included.
    for (const auto& expected : cases) {
        ship->SetHealth(expected.Health);
        EXPECT_NEAR(effects.ApplyDamageBonus(100), expected.Damage, 1e-4) << expected.Health;
        EXPECT_EQ(effects.Bonus(EffectDamageControl::kId, 10), expected.HealBonus) << expected.Health;
    }
}

TEST_F(DamagableTest, ALaserMarkDeepensHitsUntilItRunsOut) {
    const Ref<Target> target = Make({.Health = 100});
    // The mark ends at a fixed moment one second from now. Until then a hit of 10 counts as 15,
    // afterwards as 10 again.
    target->Effects.AddEffect(std::make_unique<DeffectHeavyLaser>(0.5, Time::Now() + 1));
    target->ApplyHit(Hit(10));
    EXPECT_EQ(target->Health, 85);

    RunFor(1.1);
    target->ApplyHit(Hit(10));
    EXPECT_EQ(target->Health, 75);
}

TEST_F(DamagableTest, GunsAimAboveTheWaterAndNotTooFarAlongTheHull) {
    SceneObject& hull = MakeRail(15)->Object();
    hull.AddComponent<MeshCollider>(Hull::FromBox(Bounds::FromCenter(Vec3(0), {2, 2, 30})).Points);
    const Ref<Target> ship = Make({.Health = 1}, hull);

    EXPECT_TRUE(IsNear(ship->GetShootingPoint(-1), Vec3(0, 0.2f, -12)));
    // The argument is limited to 0 to 1 and runs along the middle 80 percent of the rail, from -12
    // to 12: 0.75 gives -12 + 0.75 * 24 = 6, and the -1 above counts as 0.
    EXPECT_TRUE(IsNear(ship->GetShootingPoint(0.75f), Vec3(0, 0.2f, 6)));
    // The expected point is halfway from the hull's middle to (1, 0.2, 4), on the side that faces
    // the given position.
    EXPECT_TRUE(IsNear(ship->GetClosestShootingPoint({20, 0, 4}, 0.5f), Vec3(0.5f, 0.1f, 2), 0.01f));
}

TEST_F(DamagableTest, ARailFindsThePointThatAShotPasses) {
    const Ref<AimRail> rail = MakeRail(4);
    EXPECT_TRUE(IsNear(rail->Project(kForward), Vec3(0, 0, -4)));
    EXPECT_TRUE(IsNear(rail->Raycast({10, 1, 3}, -kRight), Vec3(0, 0, 3)));
    // This shot passes at z = 9, beyond the rail, so the result is held at its end.
    EXPECT_TRUE(IsNear(rail->Raycast({10, 1, 9}, -kRight), Vec3(0, 0, 4)));
    // A shot almost along the rail gives the middle, although its line crosses the rail at z = 30
    // - 27 = 3.
    EXPECT_TRUE(IsNear(rail->Raycast({1, 0, 30}, Normalized(Vec3(-1, 0, -27))), Vec3(0)));
}

// The offset is measured in the rail's own frame, wherever the ship lies and however it is turned.
TEST_F(DamagableTest, AViewRailsMiddleIsMeasuredAlongItsOwnHull) {
    const Ref<SceneObject> ship = SceneObject::Create("Ship");
    ship->SetLocalPosition({40, 0, 100});
    ship->SetLocalRotation(FromEuler(0, 90, 0));
    const Ref<SceneObject> rail = SceneObject::Create("ViewRail", ship);
    rail->SetLocalPosition({0, 1, 4});
    SceneObject::Create("Start", rail)->SetLocalPosition({1, 0, -3});
    SceneObject::Create("End", rail)->SetLocalPosition({-1, 2, 7});
    SceneObject::Create("Spare", rail)->SetLocalPosition({0, 0, 50});
    // Halfway between -3 and 7 along z. The rail's own offset of 4, the ship's pose and the Spare
    // child must not enter into it.
    EXPECT_EQ(rail->AddComponent<ViewRail>()->GetMidPointOffset(), 2);
}

}  // namespace
}  // namespace ironwake
