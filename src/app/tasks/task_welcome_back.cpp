/*
 * Decides whether a returning player is offered a reward, and keeps the task open until the offer
 * is settled. Run either completes or shows the dialog; "later" gives the plain reward, while
 * "watch" leaves completion to the callbacks of the ad.
 */
#include "app/tasks/task_welcome_back.h"

#include "screens/rewards/welcome_back_dialog.h"
#include "services/ads/ads_manager.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/host/time_provider.h"
#include "shared_logic/modules/player_module.h"
#include "ui/ui_manager.h"

namespace ironwake {

namespace {

constexpr int32_t kLeastFinishedWave = 25;
constexpr double kLeastSecondsAway = 30 * 60;

}  // namespace

void TaskWelcomeBack::Run() {
    // An earlier offer is still open. The base Complete is called so that the absence is not
    // counted anew under it.
    if (_uiManager->IsScreenActive<WelcomeBackDialog>()) return Task::Complete();
    if (!IsRewardDue()) return Complete();

    _uiManager->Show<WelcomeBackDialog>(GuiScreenType::Dialog)
        ->Initialize([this] { OnLaterPressed(); }, [this] { OnWatchPressed(); });
}

// Both bounds are inclusive: wave 25 and 1800 seconds away are enough, wave 24 is not, however
// long the absence. As Complete restarts the count even when nothing is due, two absences of 20
// minutes do not add up.
bool TaskWelcomeBack::IsRewardDue() const {
    return _playerModule->MaxFinishedWave() >= kLeastFinishedWave &&
           _playerModule->SecondsFromExit(_sharedTime->Now()) >= kLeastSecondsAway;
}

void TaskWelcomeBack::OnLaterPressed() {
    SharedLogicCommand::RewardModule::GiveWelcomeBackRewards();
    _uiManager->Close<WelcomeBackDialog>();
    Complete();
}

void TaskWelcomeBack::OnWatchPressed() {
    _adsManager->ShowAd([this] { AdsSuccess(); }, [this] { AdsCanceled(); }, [this] { AdsCanceled(); });
    _uiManager->Close<WelcomeBackDialog>();
}

void TaskWelcomeBack::AdsSuccess() {
    SharedLogicCommand::RewardModule::GiveWelcomeBackByAdsRewards();
    Complete();
}

void TaskWelcomeBack::Complete() {
    SharedLogicCommand::PlayerModule::SetGameEnterTime();
    SharedLogicCommand::PlayerModule::SetExitTime();
    Task::Complete();
}

}  // namespace ironwake
