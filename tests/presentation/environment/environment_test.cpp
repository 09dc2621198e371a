/*
 * Checks how the scenery around a battle is switched and laid out. The first tests spawn the scene
 * manager or the mountain generator alone in a bare engine and read back fader calls, loaded
 * scenes and child positions. The battle tests ask for a switch through the environment interface
 * and look at what it changes: the camera's sky mesh, what a ray hits, where navigation finds
 * water. A switch takes several frames, so time has to run between a request and its checks.
 */
#include "battle/damage/scenery_hits.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/meshes/mesh.h"
#include "foundation/resources/layers_and_tags.h"
#include "presentation/environment/base_environment_generator.h"
#include "presentation/environment/environment_scene_manager.h"
#include "presentation/rendering/scenery/sky_renderer.h"
#include "support/battle_test.h"
#include "support/engine_test.h"
#include "support/vector_matchers.h"

namespace ironwake {
namespace {

using testing::ElementsAre;

const std::string kJapan = "JapanEnvironment";
const std::string kArtic = "ArticEnvironment";

struct RecordingFader final : Component, INewLocationFader {
    void FadeNow(const std::string& name) override { Calls.push_back("cover " + name); }
    void Show(const std::string& name) override { Calls.push_back("fade " + name); }

    std::vector<std::string> Calls;
};

using EnvironmentSwitch = EngineTest;

TEST_F(EnvironmentSwitch, OneSwitchAtATimeBehindTheFaderLeavesOneEnvironment) {
    // The recorder only logs, so the list shows both the order and the number of calls.
    const auto fader = Spawn<RecordingFader>();
    const auto manager = Spawn<EnvironmentSceneManager>();
    for (const std::string& name : {kJapan, kJapan, kArtic}) {
        manager->ChangeEnvironmentScene(name);
        RunFrames(2);
        // On the third pass this shows the old scene still loaded two frames into the switch to
        // the other.
        EXPECT_TRUE(Scenes::IsLoaded(kJapan));
    }
    // This request comes while the previous switch is under way and is dropped. Had it been
    // queued, the fader would log more calls and Japan would be loaded at the end.
    manager->ChangeEnvironmentScene(kJapan);
    RunFor(1);

    EXPECT_THAT(fader->Calls, ElementsAre("cover " + kArtic, "fade " + kArtic));
    EXPECT_TRUE(Scenes::IsLoaded(kArtic));
    EXPECT_FALSE(Scenes::IsLoaded(kJapan));
    EXPECT_THAT(TakeErrors(), testing::Each("Grapghics level uncorrect: 2")) << "No settings have been read here";
}

TEST_F(EnvironmentSwitch, MountainsRingTheOrigin) {
    const auto generator = Spawn<BaseEnvironmentGenerator>();
    generator->MountainTemplates = {SceneObject::Create("Mountain")};
    // Four mountains stand 90 degrees apart, starting on +z and turning towards +x, so the last is
    // at 270 degrees, which is x = -100.
    generator->MountainsCount = 4;
    generator->Radius = 100;
    // Equal bounds pin the scale to exactly 3.
    generator->MinScale = generator->MaxScale = 3;
    generator->GenerateMountains();

    ASSERT_EQ(generator->Object().ChildCount(), 4);
    EXPECT_TRUE(IsNear(generator->Object().Child(0)->Position(), {0, 0, 100}));
    EXPECT_TRUE(IsNear(generator->Object().Child(3)->Position(), {-100, 0, 0}));
    EXPECT_EQ(generator->Object().Child(1)->LocalScale(), Vec3(3));
}

using EnvironmentInBattle = BattleTest;

TEST_F(EnvironmentInBattle, EachBringsItsSkyAndIsletsThatStopShotsAndShips) {
    // The arctic comes first so that both passes are real switches, as the battle begins in Japan.
    const std::tuple<std::string, std::string, ObstacleSurfaceType> cases[] = {
        {kArtic, "Models/Environments/ArticSky", ObstacleSurfaceType::Snow},
        {kJapan, "Models/Environments/JapanSky", ObstacleSurfaceType::Ground}};
    RunFor(0.5);
    for (const auto& [name, sky, surface] : cases) {
        Get<IBattleEnvironment>().ChangeEnvironmentScene(name);
        RunFor(0.5);

        EXPECT_EQ(Camera::Main()->GetComponent<SkyRenderer>()->SkyboxMesh, Resources::Load<Mesh>(sky));
        // The ray runs one unit above the water from z = 60 to z = 100, across the islet near z =
        // 91.
        const auto hit = Physics::Raycast({{91, 1, 60}, kForward}, 40, LayersAndTags::Masks().Hitable);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->Object->GetComponent<DamageObstacle>()->SurfaceType, surface);
        EXPECT_FALSE(Navigation::SamplePosition({91, 0, 91}, 2));
    }
}

// The other test sails back to waters that were freed, and finds them whole.
TEST_F(EnvironmentInBattle, TheWatersLeftBehindAreFreed) {
    RunFor(0.5);
    // The pointer returned by Load dies with the statement, so a mesh that has not expired is held
    // by the battle itself.
    const std::weak_ptr<Mesh> islet = Resources::Load<Mesh>("Models/Environments/JapanEnvironment#Obstacles/Obstacle0");
    const std::weak_ptr<Mesh> sky = Resources::Load<Mesh>("Models/Environments/JapanSky");
    ASSERT_FALSE(islet.expired());

    Get<IBattleEnvironment>().ChangeEnvironmentScene(kArtic);
    RunFor(0.5);
    EXPECT_TRUE(islet.expired());
    EXPECT_TRUE(sky.expired());
}

}  // namespace
}  // namespace ironwake
