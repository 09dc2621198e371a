#include "app/app_initialization.h"

#include "app/save_trouble.h"
#include "app/tasks/setup_tasks.h"
#include "app/tasks/task_ask_for_permissions.h"
#include "app/tasks/task_gdpr.h"
#include "app/tasks/task_init_shared_logic.h"
#include "app/tasks/task_welcome_back.h"
#include "app/wake_up_controller.h"
#include "app/wiring/wiring.h"
#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/platform/window.h"
#include "engine/render/gpu/graphics_device.h"
#include "engine/scene/scenes.h"
#include "foundation/di/initable_behaviour.h"
#include "services/account/social_platform_login.h"
#include "services/analytics/analytics_prefs.h"
#include "shared_logic/core/shared_logic_settings.h"
#include "ui/loading_screen.h"
#include "ui/ui_manager.h"

namespace ironwake {

namespace {

// Time for the first ships to take their places unseen.
constexpr float kLoadingScreenSeconds = 2;

// Sent to the graphics card behind the loading screen, the sea chart costs the first opening of the map nothing.
void PrepareSeaChart() {
    if (!Global<Window>().IsOpen()) return;
    for (const Ref<RawImage>& picture :
         LoadTemplate("Screens/MapScreen")->GetComponentsInChildren<RawImage>(Inactive::Include)) {
        if (picture->GetTexture()) Global<GraphicsDevice>().Prepare(*picture->GetTexture());
    }
}

}  // namespace

REGISTER_COMPONENT(AppInitialization);

void AppInitialization::LoginSocial() {
    ContainerHolder::Container().Require<GooglePlayLogin>().Login();
}

void AppInitialization::Wake() {
    SingletonBehaviour::Wake();
    Scenes::KeepAcrossLoads(Object());
    AnalyticsPrefs::StampNow(AnalyticsPrefs::kAppStartTime);
    App().TargetFrameRate = 30;
    Global<SharedLogicSettings>().IsDebug = kIsDebugBuild;

    Container& container = ContainerHolder::Container();
    Wiring::RegisterFoundation(container);
    Wiring::RegisterServerLink(container);
    Wiring::RegisterInterface(container);
    // Up from the first frame, since the server may take its time over the player's state.
    _uiManager->Show<LoadingScreen>(GuiScreenType::Loading);

    QueueTasks();
    WhileAlive(_queue.OnQueueComplete, &AppInitialization::OnQueueCompleted);
    WhileAlive(_queue.OnQueueFailed, &AppInitialization::OnQueueFailed);
    _queue.RunQueue();
}

void AppInitialization::QueueTasks() {
    _queue.AddTask(std::make_shared<TaskInitSharedLogic>());
    _queue.AddTask(std::make_shared<TaskInitDependencyInjection>());
    _queue.AddTask(std::make_shared<TaskStartGameSystems>());
    _queue.AddTask(std::make_shared<TaskPrewarmCaches>());
    _queue.AddTask(std::make_shared<TaskLoadGameScene>());
    _queue.AddTask(std::make_shared<TaskInitDebugFeatures>());
    _queue.AddTask(std::make_shared<TaskGDPR>());
    _queue.AddTask(std::make_shared<TaskAskForPermissions>());
    _queue.AddTask(std::make_shared<TaskWelcomeBack>());
}

void AppInitialization::OnQueueCompleted() {
    Container& container = ContainerHolder::Container();
    Wiring::RegisterSceneService<WakeUpController>(container);
    container.Require<WakeUpController>();
    _uiManager->Get<LoadingScreen>()->AnimateHide(kLoadingScreenSeconds);
    PrepareSeaChart();
    Global<GameInitState>().InitComplete = true;
    // What started while the queue ran has waited for this; what starts later goes ahead by itself.
    for (const Ref<SceneObject>& root : Scenes::Roots()) InitableBehaviour::Initialize(*root, true);
    OnInitialized.Raise();
}

void AppInitialization::OnQueueFailed(Task*, const std::exception& failure) {
    Log::Exception(failure);
    SaveTrouble::ShowLoadFailure(failure);
}

}  // namespace ironwake
