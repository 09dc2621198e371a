#pragma once

#include <exception>

#include "foundation/core/di/injected.h"
#include "foundation/core/tasks/task_queue.h"
#include "foundation/runtime/singleton_behaviour.h"

namespace ironwake {

class UIManager;

// The first of the game's own code to run, from the scene "Startup". It registers the base services, and leaves the
// rest to a chain of tasks; when that has run its course, the loading screen fades and the battle is the player's.
class AppInitialization final : public SingletonBehaviour<AppInitialization> {
public:
    Event<> OnInitialized;

    // For a button of the first scene, should it get one.
    static void Actions(auto&& action) { action("LoginSocial", &AppInitialization::LoginSocial); }
    void LoginSocial();

private:
    void Wake() override;

    void QueueTasks();
    void OnQueueCompleted();
    void OnQueueFailed(Task* task, const std::exception& failure);

    TaskQueue _queue;
    Injected<UIManager> _uiManager;
};

}  // namespace ironwake
