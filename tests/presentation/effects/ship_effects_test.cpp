/*
 * Plays the real battle effects around live ships and checks which ones run, what they pass to
 * their shaders and that they all finish. PlayOnPlayer starts a single effect directly, while the
 * weapon, torpedo and healing tests let the battle start its own. AwaitEffect waits for a name
 * among the playing effects, and RunFor then gives the effects time to end before the list is
 * expected to be empty. Shader values are read from the renderer's own material.
 */
#include "battle/player/abilities.h"
#include "battle/ships/buoyancy_sensor.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "presentation/camera/ship_camera.h"
#include "presentation/effects/drones/heal_drone_effect.h"
#include "presentation/effects/shields/energy_shield_effect.h"
#include "presentation/effects/shields/heal_shield_effects.h"
#include "presentation/effects/ships/ship_destroy_effect.h"
#include "support/gunnery_test.h"
#include "support/playing_effects.h"

namespace ironwake {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The firing range with the real effects, after the splash of the player's arrival.
class ShipEffects : public GunneryTest {
protected:
    void SetUp() override {
        // Names BattleTest directly, so a setup in the class between is passed over. Waves are
        // held and the player disarmed, since any other shot would add effects to the list the
        // tests compare.
        BattleTest::SetUp();
        HoldWaves();
        Disarm(Player());
        RunFor(8);
    }

    template <class T>
    static Ref<T> PlayOnPlayer(std::string_view name = TypeName<T>()) {
        // Position and Target are set before Play, so the effect has its ship from the first
        // moment.
        const auto effect = VisualEffect::GetEffect<T>(name);
        effect->Object().SetPosition(Player().Object().Position() + kUp);
        effect->Target = Player();
        effect->Play();
        return effect;
    }

    bool AwaitEffect(const std::string& name) {
        // Stops on the first frame that shows the effect, so a short one is not missed, and gives
        // up after 10 seconds.
        return RunUntil([&] { return std::ranges::count(PlayingEffects(), name) > 0; }, 10);
    }

    static Vec4 ShaderValue(const Component& effect, const char* name) {
        return effect.GetComponent<Renderer>()->OwnMaterial()->GetVector(name);
    }

    // A shader that does not compile is an error, but only once something is drawn with it.
    static void Draw() { Global<FrameRenderer>().Capture(); }
};

TEST_F(ShipEffects, EveryWeaponShowsItsShotAndLeavesNothingBehind) {
    // The names stand in the order they are awaited: the shot, its trail, the hit. Each wait
    // begins where the last one ended.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"turret_1", {"TurretFire", "ShellTrail", "RocketHit"}},
        {"machinegun_1", {"MachinegunFire", "BulletTrail", "RocketHit"}},
        {"rockets_1", {"RocketFire", "RocketTrail", "RocketHit"}},
        {"torpedo_1", {"TorpedoFire", "TorpedoTrail", "TorpedoHit"}},
        {"laser_1", {"LaserEffect", "LaserHit"}}};
    ShipCamera::Instance()->ToGlobalModeBtnOnPress();
    const Ref<ShipController> target = SpawnTarget();
    EXPECT_TRUE(AwaitEffect("RespawnEffect"));
    for (const auto& [weapon, effects] : cases) {
        Arm(Player(), weapon);
        for (const std::string& effect : effects) EXPECT_TRUE(AwaitEffect(effect)) << effect;
        // Three weapons share RocketHit, so a late hit from one could pass for a hit from the
        // next. Disarming and waiting 3 seconds keeps them apart.
        Disarm(Player());
        RunFor(3);
    }
    target->SetHealth(0);
    EXPECT_THAT(PlayingEffects(), Contains("ShipDestroySplash"));
    RunFor(8);
    EXPECT_THAT(PlayingEffects(), IsEmpty());
}

// The struck ship shows nothing of its own: the one explosion seen and heard is the torpedo's.
TEST_F(ShipEffects, ATorpedoThatArrivesExplodesOnce) {
    MakeUnsinkable(Player());
    const Ref<DamageableTorpedo> torpedo = LaunchTorpedo({-10, 0, 0}, 1);
    // The reference turns false once the torpedo is gone, and the effects are counted right then,
    // while the explosion still plays. The loss of 7 shows that it struck and did not merely
    // expire.
    ASSERT_TRUE(RunUntil([&] { return !torpedo; }, 5));
    EXPECT_EQ(std::ranges::count(PlayingEffects(), "TorpedoHit"), 1);
    EXPECT_EQ(Loss(Player()), 7);
}

TEST_F(ShipEffects, EveryPlayerShipHasAHealingShield) {
    for (const std::string ship : {"constellation", "vanguard", "tempest", "sovereign", "leviathan"}) {
        // Only the id changes, not the ship itself. The effect names are built from it, for
        // example HealShieldAppearEffect_ship_tempest, and the ability is restarted for each id.
        Player().Model.ModelId = "ship_" + ship;
        TimedAbility::Restart<ShipHealAbility>(Player().Object());
        for (const std::string stage : {"Appear", "Applied", "Disappear"}) {
            EXPECT_TRUE(AwaitEffect("HealShield" + stage + "Effect_ship_" + ship)) << stage << ship;
            if (ship == "leviathan") Draw();
        }
        RunFor(1);
        EXPECT_THAT(PlayingEffects(), IsEmpty());
    }
}

TEST_F(ShipEffects, TheHealingShieldAnswersTheLargestRecentHit) {
    const auto root = PlayOnPlayer<HealShieldEffectRoot>();
    RunFor(1);
    const auto shell = Scenes::FindFirst<HealShieldAppliedEffect>();
    // Every call moves time on, so the waits add up: the three readings come 0.95, 1.75 and 3.25
    // seconds after the hit of 40. The hit of 2 in between must not replace the larger one.
    const auto levelAfter = [&](double seconds) {
        RunFor(seconds);
        return ShaderValue(*shell, "_HitReaction").x;
    };
    root->ApplyDamage(40);
    RunFor(0.8);
    root->ApplyDamage(2);
    EXPECT_NEAR(levelAfter(0.15), 0.8, 0.02);
    EXPECT_NEAR(levelAfter(0.8), 0.3, 0.02);
    EXPECT_NEAR(levelAfter(1.5), 0, 0.02);

    root->Disappear();
    EXPECT_THAT(PlayingEffects(), ElementsAre("HealShieldDisappearEffect_ship_constellation"));
}

TEST_F(ShipEffects, TheVisitingDroneBeamsUntilTheShipIsWhole) {
    MakeUnsinkable(Player());
    // The drone beams only at a damaged ship, so 1e6 has to lie below the full health of an
    // unsinkable one. The second MakeUnsinkable makes the ship whole, which lets the drone finish.
    Player().SetHealth(1e6);
    PlayOnPlayer<HealEffect>();
    EXPECT_TRUE(AwaitEffect("HealLaserEffect"));

    MakeUnsinkable(Player());
    EXPECT_TRUE(RunUntil([] { return PlayingEffects().empty(); }, 15));
}

TEST_F(ShipEffects, TheEnergyShieldHoldsEightBursts) {
    const auto shield = PlayOnPlayer<EnergyShieldEffectHigh>();
    RunFrames(1);
    // With this one the loop makes eight, and the ninth is refused. The point is given in the
    // shield's own space, so the way the ship is facing does not matter.
    EXPECT_TRUE(shield->RegisterBurst(shield->Object().TransformPoint({1, 0, 0}), 0.3f));
    for (int i = 1; i < 8; ++i) EXPECT_TRUE(shield->RegisterBurst(kUp, 1));
    EXPECT_FALSE(shield->RegisterBurst(kUp, 1));

    RunFor(1);
    Draw();
    EXPECT_NEAR(ShaderValue(*shield, "_Assembly").x, 0.5, 0.05);
    // These are the coordinates of the first burst, the one at the shield's right: 1 across and
    // 0.5 up.
    EXPECT_NEAR(ShaderValue(*shield, "_Bursts").x, 1, 1e-3) << "Abeam is the edge of the texture";
    EXPECT_NEAR(ShaderValue(*shield, "_Bursts").y, 0.5, 1e-3);
    RunFor(1.5);
    EXPECT_NEAR(ShaderValue(*shield, "_Disassembly").x, 0.5, 0.1);
    // By now a place is free again. A burst is still accepted while the shield comes apart, but it
    // does not prolong the effect.
    EXPECT_TRUE(shield->RegisterBurst(kUp, 1));
    RunFor(1);
    EXPECT_THAT(PlayingEffects(), IsEmpty());
}

TEST_F(ShipEffects, StrayParticlesLightUpThePlainEnergyShield) {
    const auto shield = VisualEffect::GetEffect<EnergyShieldEffectLow>("EnergyShieldEffectLow");
    // A minute of assembly outlasts the 30 seconds allowed below, so the shield cannot end before
    // a particle reaches it.
    shield->AssemblyTime = 60;
    shield->Play();
    RunFrames(5);
    EXPECT_EQ(ShaderValue(*shield, "_Brightness").x, 0) << "No particle has reached the dome yet";
    EXPECT_TRUE(RunUntil([&] { return ShaderValue(*shield, "_Brightness").x > 0.6f; }, 30));
    Draw();
}

TEST_F(ShipEffects, FloodingStartsWhereTheShipWasHitAndEndsWithTheShip) {
    const Ref<ShipController> ship = SpawnTarget();
    RunFor(4);
    const auto sensors = ship->Object().GetComponentsInChildren<BuoyancySensor>();
    const auto effect = VisualEffect::GetEffect<ShipDestroyEffect>("ShipDestroyEffect");
    effect->Target = ship;
    // The source is placed on the fifth sensor, so that one must lose integrity first. After 9
    // seconds it stands at 0.53 and the others still at 1; after 29 seconds the flooding has
    // reached all of them.
    effect->DestructionSource = sensors.at(4)->Position();
    effect->Play();
    EXPECT_TRUE(ship->Object().Find("ShipExplosion"));

    RunFor(9);
    EXPECT_FALSE(ship->Object().Find("ShipExplosion"));
    for (const auto& sensor : sensors) EXPECT_NEAR(sensor->Integrity, sensor == sensors[4] ? 0.53 : 1, 0.01);
    RunFor(20);
    for (const auto& sensor : sensors) EXPECT_LT(sensor->Integrity, 1);

    // The flooding has no end of its own within the time shown; losing the ship is what frees the
    // effect.
    ship->SetHealth(0);
    RunFor(5);
    EXPECT_THAT(PlayingEffects(), IsEmpty());
}

TEST_F(ShipEffects, FloodingThePlayersShipShakesTheCamera) {
    PlayOnPlayer<ShipDestroyEffect>();
    EXPECT_TRUE(RunUntil([] { return ShipCamera::Instance()->CameraShake.CurrentIntensity > 0.05f; }, 1));
}

}  // namespace
}  // namespace ironwake
