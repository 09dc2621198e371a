/*
 * Builds effects from JSON fields, lets game time run and counts or inspects the living particles.
 * The fixture takes the fields through the same way as shipped assets: it writes a template, loads
 * it and makes an instance, which starts to play unless the fields say otherwise. Placement and
 * scale are set after that and before the first frame, and the last test checks the quads without
 * any scene.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/assets/templates.h"
#include "engine/math/rotation.h"
#include "engine/render/particles/particle_quads.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"
#include "support/vector_matchers.h"

namespace ironwake {
namespace {

class Particles : public EngineTest {
protected:
    Ref<ParticleSystem> Make(const std::string& fields) {
        // A new name each time, so no call gets the template of an earlier one.
        const std::string name = fmt::format("Effect{}", ++_made);
        Assets.Write(name + ".json", R"({"ParticleSystem": {)" + fields + "}}");
        return Instantiate(LoadTemplate<ParticleSystem>(name));
    }

private:
    int _made = 0;
};

TEST_F(Particles, EmissionFollowsItsSchedule) {
    // The lifetime of 3 outlasts the 2 seconds, so nothing has died and the count is all that was
    // emitted. A loop of 0.7 bursts at 0, 0.7 and 1.4, which makes 15. After a delay of 1 the rate
    // of 10.5 has one second and yields 10 whole particles. Prewarming starts with a full
    // lifetime's worth, 3.3, so 3 are alive instead of 2.
    const std::pair<std::string, int> afterTwoSeconds[] = {
        {R"("burst": 5)", 5},
        {R"("burst": 5, "delay": 2.5)", 0},
        {R"("burst": 5, "emission": false)", 0},
        {R"("burst": 5, "playOnEnable": false)", 0},
        {R"("burst": 5, "looping": true, "duration": 0.7)", 15},
        {R"("bursts": [{"time": 1.5, "count": 2}, {"time": 2.5, "count": 4}])", 2},
        {R"("rate": 10.5)", 10},
        {R"("rate": 10.5, "looping": true, "delay": 1)", 10},
        {R"("rate": 1000, "maxParticles": 7)", 7},
        {R"("rate": 1.1, "looping": true, "prewarm": true)", 3}};
    for (const auto& [fields, count] : afterTwoSeconds) {
        const auto system = Make(R"("lifetime": 3, )" + fields);
        RunFor(2);
        EXPECT_EQ(std::ssize(system->Particles()), count) << fields;
    }
}

TEST_F(Particles, PlayingAndAliveAreDifferentStates) {
    const auto flash = Make(R"("burst": 1, "lifetime": 0.2)");
    const auto smoke = Make(R"("rate": 30, "looping": true)");
    smoke->Object().SetParent(flash->Object());
    EXPECT_TRUE(flash->IsPlaying() && flash->IsAlive(WithChildren::No));

    RunFor(0.5);
    EXPECT_FALSE(flash->IsPlaying() || flash->IsAlive(WithChildren::No));
    // Stop reaches the children, and IsAlive counts them unless told otherwise: the flash has no
    // particles left but is alive through the smoke until that has faded.
    flash->Stop();
    EXPECT_FALSE(smoke->IsPlaying());
    EXPECT_TRUE(flash->IsAlive());
    RunFor(1.1);
    EXPECT_FALSE(flash->IsAlive());

    flash->Play();
    RunFrames(2);
    EXPECT_EQ(flash->Particles().size(), 1u);
    flash->Object().SetActive(false);
    EXPECT_FALSE(smoke->IsAlive());
}

TEST_F(Particles, AnEffectMayBePlacedAndScaledAfterItIsPlayed) {
    const auto system = Make(R"("burst": 1, "speed": 3, "size": 4, "rateOverDistance": 2)");
    system->Object().SetPose({10, 0, 0}, FromEuler(90, 0, 0));
    system->Object().SetLocalScale(Vec3(0.5f));
    RunFrames(1);
    // Just one: the jump from the origin to x = 10 before the first frame must not count as
    // distance travelled, which would emit 20 more.
    ASSERT_EQ(system->Particles().size(), 1u);
    EXPECT_TRUE(IsNear(system->Particles()[0].Position, Vec3(10, 0, 0)));
    EXPECT_TRUE(IsNear(system->Particles()[0].Velocity, Vec3(0, 0, 1.5f)));
    EXPECT_FLOAT_EQ(system->Particles()[0].StartSize, 2);

    system->Object().SetPosition({12, 0, 0});
    RunFrames(1);
    // Moving 2 units at 2 particles a unit adds 4. They are spread along the way at 10.5, 11, 11.5
    // and 12, so index 2 sits at 11.
    ASSERT_EQ(system->Particles().size(), 5u);
    EXPECT_NEAR(system->Particles()[2].Position.x, 11, 1e-4);
}

TEST_F(Particles, HandMadeParticlesLastUntilTheyAreEnded) {
    const auto trees = Make(R"("playOnEnable": false)");
    for (Particle& tree : trees->Emit(2)) tree.StartLifetime = tree.RemainingLifetime = kInfinity;
    RunFor(5);
    // A negative remainder ends the particle at the next update.
    trees->Particles()[0].RemainingLifetime = -1;
    RunFrames(1);
    ASSERT_EQ(trees->Particles().size(), 1u);
    // Infinity divided by infinity is not a number, so an endless particle needs its progress held
    // at 0.
    EXPECT_EQ(trees->Particles()[0].Progress(), 0);
}

TEST_F(Particles, TheyStandStillWhileTheGameDoesAndLeaveItsRandomNumbersAlone) {
    Random::Seed(5);
    const float expected = Random::Value();
    Random::Seed(5);
    const auto system = Make(R"("burst": 9, "speed": [1, 2], "gravity": 1, "shape": "Sphere")");
    RunFrames(3);
    // Speed and shape are drawn at random, yet the game's own sequence must give the same first
    // number as without the effect.
    EXPECT_EQ(Random::Value(), expected);

    const Vec3 position = system->Particles()[0].Position;
    Time::SetScale(0);
    RunFor(2);
    ASSERT_EQ(system->Particles().size(), 9u);
    EXPECT_EQ(system->Particles()[0].Position, position);
}

TEST(ParticleQuads, ASheetRunsFromTheTopLeftAndSizeFollowsItsCurve) {
    const ParticleLook look{
        .SizeOverLife = Curve::Linear({{0, 0}, {1, 8}}), .Pivot = {0.5f, 0}, .Columns = 4, .Rows = 2};
    // A quarter of the life has passed, so the curve gives size 2 and the sheet of 8 cells shows
    // number 2, the third in the top row: u from 0.5 to 0.75, v from 0.5 to 1. With the pivot at
    // the bottom middle the far corner is (1, 2).
    const Particle particle{.StartLifetime = 1, .RemainingLifetime = 0.75f};
    MeshBuilder quads;
    AppendParticleQuads(quads, {&particle, 1}, look, Mat4(1));

    ASSERT_EQ(quads.Vertices.size(), 4u);
    EXPECT_EQ(quads.Vertices.front().Uv, Vec2(0.5f, 0.5f));
    EXPECT_EQ(quads.Vertices.back().Uv, Vec2(0.75f, 1));
    EXPECT_TRUE(IsNear(quads.Vertices.back().Position, Vec3(1, 2, 0)));
    // The reach must hold for the whole life: at size 8 a corner lies 4 across and 8 up.
    EXPECT_GE(ParticleReach({&particle, 1}, look), Length(Vec2(4, 8)));
}

}  // namespace
}  // namespace ironwake
