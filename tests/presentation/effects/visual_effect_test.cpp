/*
 * Checks single effects apart from the battle: when they start, how they follow their targets and
 * when they return to the pool. Define registers a small effect from JSON and fetches it through
 * the pool, Build makes a plain object, and Helper starts effects the way the game asks for them.
 * An effect counts as taken from Play until it is released, and PlayingEffects lists those not yet
 * released. Most tests therefore play something, let a set time pass and compare that list. Gun
 * and Cloak supply the laser source and the subclass that the shared code needs.
 */
#include "presentation/effects/visual_effect.h"

#include "battle/damage/hit_info.h"
#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/math/rotation.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/ribbons/line_renderer.h"
#include "engine/render/ribbons/trail_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "presentation/effects/drones/drone_laser_effect.h"
#include "presentation/effects/drones/drone_lods_controller.h"
#include "presentation/effects/laser_effect.h"
#include "presentation/effects/particle_effects.h"
#include "presentation/effects/ships/invisibility_effect.h"
#include "presentation/effects/ships/mine_detected_radius_effect.h"
#include "presentation/effects/ships/respawn_effects.h"
#include "presentation/effects/trail_effect.h"
#include "presentation/effects/visual_effect_helper.h"
#include "support/engine_test.h"
#include "support/playing_effects.h"
#include "support/vector_matchers.h"

namespace ironwake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Effects : public EngineTest {
protected:
    // The template is always stored as Sample, so a second Define in one test would write over the
    // first. Errors in the template show when GetEffect builds the instance.
    template <class T>
    Ref<T> Define(const std::string& json) {
        Assets.Write("Prefabs/Effects/Sample.json", json);
        return VisualEffect::GetEffect<T>("Sample");
    }

    Ref<SceneObject> Build(const std::string& json) {
        Assets.Write("Sample.json", json);
        return Instantiate(RequireTemplate("Sample"));
    }

    static Ref<SceneObject> At(Vec3 position) {
        const Ref<SceneObject> object = SceneObject::Create("Target");
        object->SetPosition(position);
        return object;
    }

    static Color TintOf(Renderer& renderer) { return renderer.OwnMaterial()->GetColor("_TintColor"); }

    VisualEffectHelper Helper;
};

// Serves both as the source of a laser and as the target of Cloak. Its beam lasts one second, so
// the times passed to PlayLaserEffect can be read as fractions of the beam.
struct Gun final : Component, ILaserSource {
    const SceneObject& Muzzle() const override { return Object(); }
    Vec3 RayEnd() const override { return Impact; }
    float BeamSeconds() const override { return 1; }

    Vec3 Impact{0, 0, 40};
};

// The least that a subclass must do.
struct Cloak final : InvisibilityEffect<Gun> {
    Routine PlayTask() override {
        co_await DisappearTask();
        co_await ReappearTask();
    }
    // Releases at once, so the effect is free again as soon as the disappearing part is over.
    Routine ReappearTask() override { co_return Release(); }
    void SetDisappearAnimationFraction(float fraction) override {
        // One fraction from 0 to 1 drives all three: the sparks' place on the rail, their
        // emission, which stops at 0.9, and the brightness of the ring.
        SetRailPosition(*PSRail, SparksPS->Object(), fraction);
        SetEmissionEnabled(*SparksPS, fraction < 0.9f);
        _ring.SetBrightness(fraction);
    }
};

// Without this the name Cloak in the test's JSON would match no component.
REGISTER_COMPONENT(Cloak);

TEST_F(Effects, AreReusedAsTheyWereLeftUntilTheSceneChanges) {
    const auto get = [] { return VisualEffect::GetEffect<ParticleEffect>("WaterHit"); };
    const auto first = get();
    // GetEffect does not reserve anything, so two calls before Play give the same instance.
    // Whoever fetches an effect has to play it before fetching another.
    EXPECT_EQ(get(), first) << "It is free until it is played";
    first->Object().SetPosition({1, 2, 3});
    first->Play();
    EXPECT_NE(get(), first);

    RunFor(4);
    EXPECT_EQ(get(), first);
    // A reused effect keeps its old position, so the caller must place it anew each time.
    EXPECT_TRUE(IsNear(first->Object().Position(), {1, 2, 3}));

    // Loading a scene destroys the pooled instance. The pool must notice the dead reference and
    // build a new one under the effects host.
    Assets.Write("Scenes/Empty.json", "{}");
    Scenes::Load("Empty");
    RunFrames(3);
    EXPECT_FALSE(first);
    EXPECT_EQ(get()->Object().Parent(), VisualEffect::EffectsHost());
}

TEST_F(Effects, NeedATemplateOfTheRightClass) {
    EXPECT_THROW(VisualEffect::GetEffect<ParticleEffect>("Nothing"), AssetError);
    EXPECT_THROW(VisualEffect::GetEffect<TrailEffect>("WaterHit"), AssetError);
    // A missing template or a wrong class throws, but a missing companion component is only
    // reported as an error.
    Define<TrailEffect>(R"({"TrailEffect": {}})");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("needs a TrailRenderer")));
}

TEST_F(Effects, EveryOneShotShowsSomethingAndReturnsToItsPool) {
    for (const std::string& path : Resources::List("Prefabs/Effects", ".json")) {
        // Keeps the effects that end by themselves; the others would still be playing after 5
        // seconds.
        if (!LoadTemplate<ParticleEffect>(path) && !LoadTemplate<FireEffect>(path)) continue;
        const auto effect = VisualEffect::GetEffect<VisualEffect>(path.substr(path.rfind('/') + 1));
        effect->Play();
        RunFrames(2);
        const auto systems = effect->Object().GetComponentsInChildren<ParticleSystem>();
        EXPECT_TRUE(std::ranges::any_of(systems, [](auto system) { return !system->Particles().empty(); })) << path;
        RunFor(5);
        EXPECT_THAT(PlayingEffects(), IsEmpty());
    }
}

TEST_F(Effects, AHitShowsByItsKind) {
    // Big and Small share one effect and None has none. In the last case a position of exactly
    // zero means that the place is unknown, so even a Big hit shows nothing.
    const std::tuple<EffectType, Vec3, std::vector<std::string>> cases[] = {{EffectType::Big, kUp, {"RocketHit"}},
                                                                            {EffectType::Small, kUp, {"RocketHit"}},
                                                                            {EffectType::Torpedo, kUp, {"TorpedoHit"}},
                                                                            {EffectType::Laser, kUp, {"LaserHit"}},
                                                                            {EffectType::Mine, kUp, {"MineHit"}},
                                                                            {EffectType::None, kUp, {}},
                                                                            {EffectType::Big, Vec3(0), {}}};
    for (const auto& [type, position, expected] : cases) {
        HitInfo hit(type, 1, DamageDealerType::Ship);
        hit.Position = position;
        Helper.PlayDamageEffect(hit);
        EXPECT_EQ(PlayingEffects(), expected);
        RunFor(4);
    }
}

TEST_F(Effects, AttachedParticlesFollowFromTheNextFrame) {
    const auto effect =
        Define<AttachedParticleEffect>(R"({"AttachedParticleEffect": {}, "ParticleSystem": {"burst": 1}})");
    effect->Target = At({5, 0, 0});
    effect->Play();
    // Play itself does not move the effect; it still stands at the origin until a frame has run.
    EXPECT_TRUE(IsNear(effect->Object().Position(), Vec3(0)));
    RunFrames(2);
    EXPECT_TRUE(IsNear(effect->Object().Position(), {5, 0, 0}));
}

TEST_F(Effects, AFlipBookEndsByItselfButAStreamOfRoundsDoesNot) {
    Assets.Write("Prefabs/Effects/Flak.json",
                 R"({"AABulletEffect": {}, "ParticleSystem": {}, "children": {"Smoke": {"ParticleSystem": {}}}})");
    VisualEffect::GetEffect<AABulletEffect>("Flak")->Play();
    Define<SpritesheetEffect>(R"({"SpritesheetEffect": {}, "ParticleSystem": {"burst": 1, "columns": 4}})")->Play();
    // Both still play at 0.9 seconds. By 1.2 the flip book has run through its columns and freed
    // itself, while the stream has no end of its own.
    RunFor(0.9);
    EXPECT_THAT(PlayingEffects(), ElementsAre("Flak", "Sample"));
    RunFor(0.3);
    EXPECT_THAT(PlayingEffects(), ElementsAre("Flak"));
}

TEST_F(Effects, ATrailOutlivesItsCarrierWhereItWasLeft) {
    const Ref<SceneObject> rocket = At({0, 3, 0});
    const Ref<ITrail> trail = Helper.PlayTrailEffect("RocketTrail", *rocket);
    // Taken before the rocket is destroyed. It stays valid because the trail's object does not go
    // down with its carrier.
    const SceneObject& object = trail.As<TrailEffect>()->Object();
    RunFor(3);
    rocket->SetPosition({9, 3, 0});
    // No frame runs between the move and this call, so Detach itself has to take over the last
    // position. It must come before Destroy, while there is still a carrier to read.
    trail->Detach();
    rocket->Destroy();

    RunFor(0.5);
    EXPECT_THAT(PlayingEffects(), ElementsAre("RocketTrail"));
    EXPECT_TRUE(IsNear(object.Position(), {9, 3, 0}));
    RunFor(1);
    EXPECT_THAT(PlayingEffects(), IsEmpty());
}

// As when a torpedo's blow sinks the ship, and the battle is cleared away before the torpedo gives its trail up.
TEST_F(Effects, ATrailWhoseCarrierWasPutAwayFirstIsFreeAgain) {
    const Ref<SceneObject> torpedo = At({0, 0, 0});
    const Ref<ITrail> trail = Helper.PlayTrailEffect("TorpedoTrail", *torpedo);
    RunFrames(2);
    // The carrier is inactive before the trail is detached, so the trail cannot rely on fading
    // out. It has to be free within a frame, and the next request then gets the same one back.
    torpedo->SetActive(false);
    trail->Detach();
    torpedo->Destroy();

    RunFrames(1);
    EXPECT_THAT(PlayingEffects(), IsEmpty());
    EXPECT_EQ(Helper.PlayTrailEffect("TorpedoTrail", *At({0, 0, 0})), trail);
}

TEST_F(Effects, ATrailIsNarrowedAndTintedOverItsLifetime) {
    const auto trail = Build(R"({"TrailRenderer": {"color": "#FF0000"}, "TrailLifetimeAnimation": {
        "widthOverLifetime": [[0, 2], [1, 0]], "colorOverLifetime": ["#FFFFFF", "#FFFFFF00"]}})")
                           ->GetComponent<TrailRenderer>();
    // Half way through its life the width is half of 2 and the alpha half of 1. Past the end the
    // values hold: the trail's red times a clear white is red with no alpha.
    RunFor(0.5);
    EXPECT_NEAR(trail->WidthMultiplier, 1, 0.1);
    EXPECT_NEAR(trail->ColorGradient.Evaluate(0).A, 0.5, 0.05);
    RunFor(1);
    EXPECT_EQ(trail->ColorGradient.Evaluate(0), (Color{1, 0, 0, 0}));
}

TEST_F(Effects, ALaserChargesFiresAndFadesFromItsMovingMuzzle) {
    const auto gun = Spawn<Gun>();
    const auto beam = Helper.PlayLaserEffect(gun, {}, 0).As<LaserEffect>();
    EXPECT_EQ(beam->State, LaserEffectState::Charge);
    EXPECT_FALSE(beam->ThickRay->Visible);

    RunFor(0.8);
    gun->Object().SetPosition({0, 0, 1});
    // The ray's start jumps to the muzzle at once, but its end lags behind: of the 20 units to the
    // new impact it covers 1 in this frame.
    gun->Impact.x = 20;
    RunFrames(1);
    EXPECT_EQ(beam->State, LaserEffectState::Fire);
    EXPECT_TRUE(IsNear(beam->ThickRay->GetComponent<LineRenderer>()->Points.at(0), {0, 0, 1}));
    EXPECT_TRUE(IsNear(beam->EndTransform->Position(), {1, 0, 40})) << "A twentieth of the way";

    RunFor(1);
    // The state keeps its last value after release, so Fade here belongs to a beam that is already
    // free.
    EXPECT_EQ(beam->State, LaserEffectState::Fade);
    EXPECT_THAT(PlayingEffects(), IsEmpty());
}

TEST_F(Effects, ALaserSkipsWhatIsPastAndNeverTakesAnothersBeam) {
    const auto one = Spawn<Gun>();
    const auto other = Spawn<Gun>();
    // A start time of 1 is the whole beam, so nothing is played, but a beam is still returned.
    // Being free, it is the one the next gun receives.
    const auto spent = Helper.PlayLaserEffect(one, {}, 1);
    EXPECT_THAT(PlayingEffects(), IsEmpty());

    const auto late = Helper.PlayLaserEffect(other, {}, 0.9f);
    ASSERT_EQ(late, spent);
    EXPECT_EQ(late.As<LaserEffect>()->State, LaserEffectState::Fire);
    // The shot joins at 0.9 of a second, past the charge and half way through firing.
    EXPECT_NEAR(late.As<LaserEffect>()->CurrentStateTimePercent(), 0.5, 1e-4);

    // The first gun still holds a reference to the beam that now belongs to the other, and must
    // get a different one. The other gun passes its own beam and has it restarted.
    EXPECT_NE(Helper.PlayLaserEffect(one, spent, 0), late);
    EXPECT_EQ(Helper.PlayLaserEffect(other, late, 0), late);
    EXPECT_THAT(PlayingEffects(), ElementsAre("LaserEffect", "LaserEffect"));
}

TEST_F(Effects, AStoppedDroneBeamWaitsForItsParticles) {
    for (const char* name : {"HealLaserEffect", "RepairLaserEffect", "DroneLaserEffect"}) {
        const auto beam = Helper.PlayDroneBeam(name).As<DroneLaserEffect>();
        const auto line = beam->GetComponent<LineRenderer>();
        beam->Aim({0, 5, 0}, {4, 5, 0});
        EXPECT_THAT(line->Points, ElementsAre(Vec3(0, 5, 0), Vec3(4, 5, 0)));
        // The far end faces back along the beam: the beam runs to the right, so its up axis points
        // left.
        EXPECT_TRUE(IsNear(beam->EndTransform->Up(), -kRight));

        RunFor(3);
        // The line goes out at once, but the effect is not free until its last particles have
        // died.
        beam->Stop();
        RunFrames(3);
        EXPECT_FALSE(line->IsEnabled());
        EXPECT_THAT(PlayingEffects(), ElementsAre(name));
        RunFor(2);
        EXPECT_THAT(PlayingEffects(), IsEmpty());
    }
}

TEST_F(Effects, ADronesLevelsOfDetailGoByName) {
    // A part without a level in its name appears in every level, one ending in _LOD0 or _LOD1 only
    // in its own.
    const auto drone = Build(R"({"LodGroup": {}, "DroneLodsController": {}, "children": {"Body": {"MeshRenderer": {}},
        "Drone_engine": {"MeshRenderer": {}}, "Fins_LOD0": {"MeshRenderer": {}}, "Fins_LOD1": {"MeshRenderer": {}}}})");
    RunFrames(1);
    std::vector<std::string> levels;
    for (const LodLevel& level : drone->GetComponent<LodGroup>()->Levels()) {
        levels.emplace_back();
        for (const Ref<Renderer>& renderer : level.Renderers) levels.back() += renderer->Object().Name + " ";
    }
    EXPECT_THAT(levels, ElementsAre("Body Drone_engine Fins_LOD0 ", "Body Fins_LOD1 "));
    // There are levels 0 and 1, so 2 is one past the last and means that none is active.
    EXPECT_EQ(drone->GetComponent<DroneLodsController>()->ActiveLOD(), 2) << "There is no camera";
}

TEST_F(Effects, RespawnEffectsFreeThemselvesWithoutARailOrAShip) {
    const Ref<SceneObject> ship = At(Vec3(0));
    // Five degrees of tilt hold the water effect back after the other respawn effects have ended.
    // Destroying the ship has to end that wait too, or the effect would never be free.
    ship->SetRotation(FromEuler(-5, 0, 0));
    Helper.PlayRespawnEffect(*ship, {});
    RunFor(10);
    EXPECT_THAT(PlayingEffects(), ElementsAre("ShipDownWaterEffectBig")) << "It waits for the ship to lie level";
    ship->Destroy();
    RunFrames(2);
    EXPECT_THAT(PlayingEffects(), IsEmpty());

    for (const char* name : {"ShipRespawn", "RespawnEffect", "RespawnChestEffect", "ShipDownWaterEffectBig"}) {
        // None of these has been given a ship, so they have to release themselves within Play,
        // before any frame runs.
        VisualEffect::GetEffect<VisualEffect>(name)->Play();
        EXPECT_THAT(PlayingEffects(), IsEmpty());
    }

    const auto bare = Define<ShipDownWaterEffect>(R"({"ShipDownWaterEffect": {}})");
    bare->Target = At(Vec3(0));
    bare->Target->SetRotation(FromEuler(-5, 0, 0));
    bare->Play();
    EXPECT_THAT(PlayingEffects(), IsEmpty()) << "With nothing to show it does not wait for the ship";
}

TEST_F(Effects, ADetectionRingFadesInFullyBeforeItFadesOut) {
    const auto effect = VisualEffect::GetEffect<MineDetectedRadiusEffect>("MineDetectedRadiusEffect");
    effect->Target = At({4, -1, 2});
    effect->Play();
    // The target is gone right after the start, yet the ring still fades in fully before it begins
    // to fade out. It also lies at height 0.1, not at the target's -1.
    effect->Target->SetActive(false);
    RunFor(2);
    EXPECT_EQ(TintOf(*effect->DetectedDistance).R, 1);
    EXPECT_TRUE(IsNear(effect->DetectedDistance->Object().Position(), {4, 0.1f, 2}));
    RunFor(2.5);
    EXPECT_NEAR(TintOf(*effect->DetectedDistance).R, 0.5, 0.05);
    RunFor(2);
    EXPECT_THAT(PlayingEffects(), IsEmpty());
}

TEST_F(Effects, InvisibilityRunsAlongItsRail) {
    const auto cloak = Define<Cloak>(R"({
        "Cloak": {"dissolveParticles": "Dust", "sparks": "Sparks", "rail": "Rail", "ring": "Ring"},
        "children": {"Copy": {"MeshRenderer": {"material": "Materials/ShipBody"}},
                     "Dust": {"ParticleSystem": {}}, "Sparks": {"ParticleSystem": {}},
                     "Rail": {"children": {"Start": {}, "End": {"position": [0, 0, 6]}}},
                     "Ring": {"MeshRenderer": {"material": "Materials/Particles/Glow"}}}})");
    // The first child is Copy. It is hidden when the effect starts, shown while the target
    // disappears and hidden again at the end.
    const auto copy = cloak->Object().Child(0)->GetComponent<Renderer>();
    cloak->Target = Spawn<Gun>();
    cloak->Target->Object().SetPosition({0, 0, 10});
    cloak->Play();
    EXPECT_FALSE(copy->IsEnabled());

    RunFor(1.5);
    EXPECT_TRUE(copy->IsEnabled());
    // Half of the rail's 6 units is 3, added to the target's 10. The ring's tint has reached the
    // same half.
    EXPECT_NEAR(cloak->SparksPS->Object().Position().z, 13, 0.2);
    EXPECT_NEAR(TintOf(*cloak->InvisibilityDistance).G, 0.5, 0.05);
    RunFor(2);
    EXPECT_FALSE(copy->IsEnabled());
}

TEST_F(Effects, TweensDriveOnlyTheirAxesAndRestartWhenEnabled) {
    const auto object = Build(R"({"position": [7, 0, 7], "MeshRenderer": {"material": "Materials/Particles/Glow"},
        "SimpleRotationTransform": {"speed": [0, 90, 0]},
        "VfxTweener": {
            "transformTweens": [{"duration": 2, "curve": [[0, 0], [1, 1]], "multipliers": [0, 4, 0]},
                                {"target": "Scale", "duration": 0.8, "loop": true, "curve": [[0, 1], [1, 2]]}],
            "materialTweens": {"property": "_Cover", "renderer": ".", "duration": 2, "curve": [[0, 0], [2, 1]]}}})");
    // After 1 of 2 seconds the move stands at 0.5 * 4 = 2, on the y axis alone. The looping scale
    // is 0.2 seconds into its second round of 0.8, a quarter, hence 1.25. The material curve has
    // keys up to 2, so one second gives 0.5.
    RunFor(1);
    EXPECT_TRUE(IsNear(object->LocalPosition(), {7, 2, 7}));
    EXPECT_TRUE(IsNear(object->LocalScale(), Vec3(1.25f)));
    EXPECT_NEAR(object->GetComponent<Renderer>()->OwnMaterial()->GetFloat("_Cover"), 0.5, 1e-4);

    object->SetActive(false);
    // Enabling starts the tweens again, and with time stopped they stay at their first value. The
    // spin is not reset and runs in real time: 90 degrees before the pause and 90 during it turn
    // the object right round.
    object->SetActive(true);
    Time::SetScale(0);
    RunFor(1);
    EXPECT_TRUE(IsNear(object->LocalPosition(), {7, 0, 7}));
    EXPECT_TRUE(IsNear(object->Forward(), -kForward)) << "The spin ignores the pause";
}

}  // namespace
}  // namespace ironwake
