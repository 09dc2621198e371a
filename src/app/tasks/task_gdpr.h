#pragma once

#include "foundation/core/di/injected.h"
#include "foundation/core/tasks/task_queue.h"

namespace ironwake {

class UIManager;

// Waits for the player's consent, on every start until it has been given once.
class TaskGDPR final : public Task {
public:
    void Run() override;

private:
    void OnAccepted();

    Injected<UIManager> _uiManager;
};

}  // namespace ironwake
