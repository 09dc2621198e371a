/*
 * Checks, in the launched game, that the container's camera stack reports the main camera and that
 * an angle-dependent light reacts to it. SetUp answers the consent dialog and waits out the
 * loading screen. The test then adds a folder of its own to the resources, builds a searchlight
 * from it and turns the lamp towards and away from the camera.
 */
#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/math/rotation.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/particles/particle_system.h"
#include "foundation/resources/particles_cache_proxy.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

// The game's own camera stack, as the container offers it. The player first has to answer the consent dialog, so the
// camera rig is there long before start-up is over.
class CameraStackInGame : public GameTest {
protected:
    void SetUp() override {
        // This has to be set before Launch, or the script would find no dialog to accept.
        HasConsented = false;
        Launch();
        Play("wait 3\n tap GDPRDialog/Frame/Buttons/Accept\n wait 3\n expect-no LoadingScreen");
    }

    TempFolder Assets;
};

TEST_F(CameraStackInGame, HoldsTheMainCameraAndTurnsASearchlightTowardsIt) {
    ITopCameraSource& stack = Get<ITopCameraSource>();
    ASSERT_TRUE(Camera::Main());
    EXPECT_EQ(stack.TopCamera(), Camera::Main());

    Assets.Write("Searchlight.json", R"({"children": {
        "Glows": {"ParticlesCache": {}, "children": {"Lamp": {"ParticleSystem": {"playOnEnable": false}}}},
        "Lamp": {"ParticlesCacheProxyAngleDependent": {"particlesCache": "Glows", "particleSystemName": "Lamp",
                                                       "startSize": 4, "angleToSize": [[0, 0.25], [1, 1]]}}}})");
    // The folder must be known to Resources before the template in it can be required.
    Resources::AddFolder(Assets.Path());
    const Ref<SceneObject> searchlight = Instantiate(RequireTemplate("Searchlight"));
    const Ref<ParticleSystem> glows = searchlight->GetComponentInChildren<ParticleSystem>();
    SceneObject& lamp = *searchlight->Find("Lamp");

    const auto shownWhenFacing = [&](float towardsCamera) {
        // With 1 the lamp looks against the view of the camera, and with -1 along it. Two frames
        // give the proxy time to pass the new angle on to its particle.
        lamp.SetRotation(LookRotation(-towardsCamera * Camera::Main()->Object().Forward()));
        RunFrames(2);
        EXPECT_EQ(glows->Particles().size(), 1u);
        return glows->Particles()[0];
    };
    const auto facing = shownWhenFacing(1);
    EXPECT_NEAR(facing.StartSize, 4, 0.05);
    EXPECT_NEAR(facing.StartColor.A, 1, 0.02);
    const auto away = shownWhenFacing(-1);
    // Facing away ends at the low point of the curve: 4 * 0.25 = 1, with an alpha of 0.25.
    EXPECT_NEAR(away.StartSize, 1, 1e-4);
    EXPECT_NEAR(away.StartColor.A, 0.25, 0.01);
}

}  // namespace
}  // namespace ironwake
