/*
 * Carries out the start-up steps that end within their own Run: each does its work and then calls
 * Complete, with no callback in between. The first fills the global container, which the later
 * ones draw on, so it has to run before the systems are started and before the environment manager
 * is asked for.
 */
#include "app/tasks/setup_tasks.h"

#include "app/wiring/wiring.h"
#include "engine/assets/templates.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "foundation/resources/caches.h"
#include "presentation/audio/audio_track.h"
#include "presentation/environment/environment_scene_manager.h"
#include "shared_logic/client/shared_logic_command.h"

namespace ironwake {

void TaskInitDependencyInjection::Run() {
    Container& container = ContainerHolder::Container();
    // This one does more than register: it makes the CommandProcessor and reads Config straight
    // away, so the container must know Config by now.
    Wiring::RegisterRules(container);
    Wiring::RegisterServices(container);
    Wiring::RegisterBattle(container);
    Wiring::RegisterPresentation(container);
    Wiring::RegisterScreens(container);
    Complete();
}

void TaskStartGameSystems::Run() {
    Container& container = ContainerHolder::Container();
    Wiring::StartServices(container);
    Wiring::StartPresentation(container);
    Wiring::StartScreens(container);
    Wiring::StartBattle(container);
    SharedLogicCommand::PremiumShop_IronwakeModule::UpdateRewardsByAdCooldown();
    Complete();
}

void TaskPrewarmCaches::Run() {
    Caches::Weapons().Load();
    Caches::Chests().Load();
    Caches::Audio().Load();
    // The sea chart, by far the largest picture of the interface, is found here and sent to the graphics card before
    // the loading screen goes.
    LoadTemplate("Screens/MapScreen");
    Complete();
}

void TaskLoadGameScene::Run() {
    EnvironmentSceneManager& environments = ContainerHolder::Container().Require<EnvironmentSceneManager>();
    Scenes::Load("Battle");
    environments.ChangeEnvironmentScene("JapanEnvironment");
    Complete();
}

void TaskInitDebugFeatures::Run() {
    // The template is looked up inside the branch, so a release build never requires it to exist.
    if (kIsDebugBuild) Instantiate(RequireTemplate("Prefabs/Debug/DebugTools"));
    Complete();
}

}  // namespace ironwake
