/*
 * Ignores the pause itself; on the return it runs both update commands first, then queues a new
 * TaskWelcomeBack, which may stay open until the player answers its dialog.
 */
#include "app/wake_up_controller.h"

#include "app/tasks/task_welcome_back.h"
#include "engine/assets/component_type.h"
#include "shared_logic/client/shared_logic_command.h"

namespace ironwake {

REGISTER_COMPONENT(WakeUpController);

void WakeUpController::OnApplicationPause(bool isPaused) {
    if (isPaused) return;
    SharedLogicCommand::DailyChallengeModule::UpdateDailyChallenges();
    SharedLogicCommand::PremiumShop_IronwakeModule::UpdateRewardsByAdCooldown();
    _taskQueue.AddTask(std::make_shared<TaskWelcomeBack>());
    _taskQueue.RunQueue();
}

}  // namespace ironwake
