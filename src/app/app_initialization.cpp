#include "app/app_initialization.h"

#include "app/tasks/setup_tasks.h"
#include "app/tasks/task_init_shared_logic.h"
#include "app/wiring/wiring.h"
#include "engine/assets/component_type.h"
#include "foundation/di/initable_behaviour.h"
#include "services/analytics/analytics_prefs.h"
#include "shared_logic/core/shared_logic_settings.h"

namespace ironwake {

REGISTER_COMPONENT(AppInitialization);

void AppInitialization::Wake() {
    SingletonBehaviour::Wake();
    Scenes::KeepAcrossLoads(Object());
    AnalyticsPrefs::StampNow(AnalyticsPrefs::kAppStartTime);
    App().TargetFrameRate = 30;
    Global<SharedLogicSettings>().IsDebug = kIsDebugBuild;

    // The first task may fail, so all that a message box needs comes before it.
    Container& container = ContainerHolder::Container();
    Wiring::RegisterFoundation(container);

    QueueTasks();
    WhileAlive(_queue.OnQueueComplete, &AppInitialization::OnQueueCompleted);
    _queue.RunQueue();
}

void AppInitialization::QueueTasks() {
    _queue.AddTask(std::make_shared<TaskInitSharedLogic>());
    _queue.AddTask(std::make_shared<TaskInitDependencyInjection>());
    _queue.AddTask(std::make_shared<TaskStartGameSystems>());
    _queue.AddTask(std::make_shared<TaskPrewarmCaches>());
    _queue.AddTask(std::make_shared<TaskLoadGameScene>());
    _queue.AddTask(std::make_shared<TaskInitDebugFeatures>());
}

void AppInitialization::OnQueueCompleted() {
    Global<GameInitState>().InitComplete = true;
    OnInitialized.Raise();
}

}  // namespace ironwake
