#pragma once

#include "foundation/core/di/injected.h"
#include "foundation/core/tasks/task_queue.h"

namespace ironwake {

class AdsManager;
class ITimeProvider;
class PlayerModule;
class UIManager;

// Offers a player who is past the first waves, and has been away a while, what the crew has earned meanwhile. It runs
// at start-up and on every return from the background.
class TaskWelcomeBack final : public Task {
public:
    void Run() override;

private:
    bool IsRewardDue() const;
    void OnLaterPressed();
    void OnWatchPressed();
    void AdsSuccess();
    // The player chose the video, so skipping it forfeits the plain reward as well.
    void AdsCanceled() { Complete(); }

    // Also starts the count of the next absence.
    void Complete();

    Injected<UIManager> _uiManager;
    Injected<ITimeProvider> _sharedTime;
    Injected<PlayerModule> _playerModule;
    Injected<AdsManager> _adsManager;
};

}  // namespace ironwake
