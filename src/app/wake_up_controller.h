#pragma once

#include "engine/scene/component.h"
#include "foundation/core/tasks/task_queue.h"

namespace ironwake {

// Catches up when the game returns from the background: the day's challenges, the ad offers, the welcome back.
class WakeUpController final : public Component {
private:
    void OnApplicationPause(bool isPaused) override;

    TaskQueue _taskQueue;
};

}  // namespace ironwake
