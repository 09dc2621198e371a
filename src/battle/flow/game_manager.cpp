#include "battle/flow/game_manager.h"

#include "battle/ships/ship_controller.h"
#include "battle/ships/ship_factory.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/battle_ui.h"
#include "engine/assets/component_type.h"
#include "engine/scene/time.h"
#include "services/analytics/analytics_events_on_startup.h"
#include "services/analytics/analytics_prefs.h"
#include "services/challenges_controller.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/ships_store_module.h"

namespace ironwake {
namespace {

constexpr float kLoadingScreenLingers = 1;

void ReportSession() {
    AnalyticsPrefs::Increment(AnalyticsPrefs::kSessionNumber);
    AnalyticsPrefs::StampNow(AnalyticsPrefs::kGameSceneStartTime);

    AnalyticsEventsOnStartup events;
    events.SendProgressionStatusEvent();
    events.SendTimeToLoadEvent();
}

}  // namespace

REGISTER_COMPONENT(GameManager);

Ref<ShipController> GameManager::PlayerShip() {
    return ShipController::LocalPlayerShip;
}

bool GameManager::GameInProgress() {
    return Time::Scale() > 0;
}

void GameManager::Start() {
    ReportSession();
    StartRoutine(InitPlayerShipTask());
}

Routine GameManager::InitPlayerShipTask() {
    co_await ShipFactory::SpawnPlayerShip();
    while (!PlayerShip()) co_await NextFrame();

    _shipDestroyed = Listen(PlayerShip()->OnDestroyed, &GameManager::OnPlayerShipDestroyed);
    _isPlayerReady = true;
    _shipEquipped = Listen(_shipsStoreModule->OnShipEquipped, &GameManager::RecreatePlayerShip);
}

void GameManager::RecreatePlayerShip() {
    _shipEquipped.Reset();
    StartRoutine(RecreatePlayerShipTask());
}

// The camera steps off the old ship, and the factory puts it on the new one.
Routine GameManager::RecreatePlayerShipTask() {
    const Ref<IBattleCamera> camera = IBattleCamera::Current;
    if (camera) camera->Rig().SetParent(nullptr);

    _shipDestroyed.Reset();
    PlayerShip()->Object().DestroyImmediate();
    _isPlayerReady = false;

    co_await InitPlayerShipTask();
    if (camera) camera->ChangeCameraMode();
}

// The results read the generation's figures before its end resets them.
void GameManager::OnPlayerShipDestroyed() {
    _ui->ShowLoadingScreen();
    _ui->ShowResults(Callback(&GameManager::OpenChooseMutationDialog));
    SharedLogicCommand::GenerationModule::EndGeneration();
}

void GameManager::OpenChooseMutationDialog() {
    AnalyticsPrefs::Increment(AnalyticsPrefs::kAttemptNumber);
    _ui->ShowMutationChoice(Callback(&GameManager::OnMutationChoosed));
}

void GameManager::OnMutationChoosed(const std::string& mutationId) {
    SharedLogicCommand::MutationsModule::AddMutation(mutationId);
    _challengesController->AddProgress(1, Constants::ChallengeTypes::MutationPurchase);
    SharedLogicCommand::GenerationModule::StartGeneration();
    _ui->HideLoadingScreen(kLoadingScreenLingers);
}

}  // namespace ironwake
