#include "battle/flow/game_manager.h"

#include "battle/ships/ship_controller.h"
#include "battle/ships/ship_factory.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/battle_ui.h"
#include "engine/assets/component_type.h"
#include "engine/assets/resources.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "foundation/di/initable_behaviour.h"
#include "services/analytics/analytics_events_on_startup.h"
#include "services/analytics/analytics_prefs.h"
#include "services/challenges_controller.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/generation_module.h"
#include "shared_logic/modules/mutations_module.h"
#include "shared_logic/modules/ships_store_module.h"

namespace ironwake {
namespace {

constexpr float kLoadingScreenLingers = 1;

// A mutation is owed from the end of a generation until it is chosen. The preferences keep the generation that the
// choice begins and the count of mutations received before it, and the save must still show both. Both only grow,
// and the choice raises the count, so neither a preference left behind nor a save that is older or newer, such as
// the server's copy, can lead to a second choice.
constexpr std::string_view kOwedForGeneration = "MutationOwedForGeneration";
constexpr std::string_view kOwedAfterReceived = "MutationOwedAfterReceived";

void ForgetOwedMutation() {
    Prefs().DeleteKey(kOwedForGeneration);
    Prefs().DeleteKey(kOwedAfterReceived);
}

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
    StartRoutine(OfferOwedMutation());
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
    OweMutation();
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
    ForgetOwedMutation();
    StartRoutine(ReleaseLastGeneration());
}

// Behind the loading screen, once the dialogs that closed have gone at the end of the frame: what the last
// generation's battle and dialogs loaded and nothing holds any more.
Routine GameManager::ReleaseLastGeneration() {
    co_await NextFrame();
    Resources::ReleaseUnused();
}

// On disk before the save that ends the generation: a game killed in between finds the generation still on.
void GameManager::OweMutation() {
    Prefs().SetInt(kOwedForGeneration, _generationModule->GetGeneration() + 1);
    Prefs().SetInt(kOwedAfterReceived, _mutationsModule->GetMutationsReceivedCount());
    Prefs().Flush();
}

bool GameManager::IsMutationOwed() const {
    return Prefs().HasKey(kOwedForGeneration) &&
           Prefs().GetInt(kOwedForGeneration) == _generationModule->GetGeneration() &&
           Prefs().GetInt(kOwedAfterReceived, -1) == _mutationsModule->GetMutationsReceivedCount();
}

// After the start's own dialogs, under the start's loading screen, as if the results had just been closed.
Routine GameManager::OfferOwedMutation() {
    while (!Global<GameInitState>().InitComplete) co_await NextFrame();
    if (!IsMutationOwed()) {
        ForgetOwedMutation();
        co_return;
    }
    _ui->ShowLoadingScreen();
    _ui->ShowMutationChoice(Callback(&GameManager::OnMutationChoosed));
}

}  // namespace ironwake
