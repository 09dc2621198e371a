/*
 * Passes each call from the battle on to the UI manager, the damage display or a component on the
 * ship. A dialog is shown first and then gets its content or callback through the reference that
 * Show returns. Callbacks are moved on to the dialogs, so the bridge keeps no state of its own
 * between calls.
 */
#include "screens/battle_ui_bridge.h"

#include "foundation/core/text/letter_case.h"
#include "foundation/localization/localized_string.h"
#include "screens/map/capture_point_dialog.h"
#include "screens/progression/choose_mutation_dialog.h"
#include "screens/results/results_dialog.h"
#include "ui/generic_dialog.h"
#include "ui/hud/player_dps_display.h"
#include "ui/loading_screen.h"
#include "ui/markers/status_markers.h"
#include "ui/ui_manager.h"

namespace ironwake {

bool BattleUiBridge::IsMenuOpen() const {
    // One of the three is enough. The loading screen has its own query, IsLoading, which is not
    // asked here.
    return _uiManager->TopDialog() || _uiManager->TopScreen() || _uiManager->TopOverlay();
}

// One that is still up, such as the start's, stays as it is rather than fade in again.
void BattleUiBridge::ShowLoadingScreen() {
    // Read before Show, because what matters is whether the screen was up before this call.
    const bool isUp = _uiManager->IsLoading();
    const Ref<LoadingScreen> screen = _uiManager->Show<LoadingScreen>(GuiScreenType::Loading);
    if (isUp) {
        screen->ShowNow();
    } else {
        screen->AnimateShow();
    }
}

void BattleUiBridge::HideLoadingScreen(float delaySeconds) {
    // Does nothing if the manager has no loading screen to give.
    if (const Ref<LoadingScreen> screen = _uiManager->Get<LoadingScreen>()) screen->AnimateHide(delaySeconds);
}

void BattleUiBridge::ShowResults(std::function<void()> closeAction) {
    // The action is set after Show returns, so it is not yet in place while the dialog is being
    // opened.
    _uiManager->Show<ResultsDialog>(GuiScreenType::Dialog)->CloseAction = std::move(closeAction);
}

void BattleUiBridge::ShowMutationChoice(std::function<void(const std::string&)> onMutationChoosed) {
    _uiManager->Show<ChooseMutationDialog>(GuiScreenType::Dialog)->SetOnCloseAction(std::move(onMutationChoosed));
}

void BattleUiBridge::ShowCapturedPoint(const std::string& pointId, const std::string& reward, int level,
                                       std::function<void()> onReceived) {
    _uiManager->Show<CapturePointDialog>(GuiScreenType::Dialog)->Show(pointId, reward, level, std::move(onReceived));
}

void BattleUiBridge::ShowMaxLevelReached() {
    using LocalizedString::GetValue;
    // The first button's handler captures the bridge, which therefore has to outlive the dialog.
    // The second button's handler is empty.
    _uiManager->Show<GenericDialog>(GuiScreenType::Dialog)
        ->Reset()
        .AddCaption(GetValue("ReachPoint/MaxLevelCaption"))
        .AddDescription(GetValue("ReachPoint/MaxLevelDescription"))
        .AddFirstButton(ToUpper(GetValue("ReachPoint/OnMapButton")), [this] { _uiManager->Show("MapScreen"); })
        .AddSecondButton(ToUpper(GetValue("Ok")), [] {});
}

void BattleUiBridge::RegisterDamage(const HitInfo& hitInfo, bool isLocalPlayerTarget) {
    PlayerDPSDisplay::RegisterDamage(hitInfo, isLocalPlayerTarget);
}

void BattleUiBridge::EnableStatusMarker(SceneObject& ship) {
    // The ship needs a ShipStatusMarkerProvider among its objects before this is called.
    ship.GetComponentInChildren<ShipStatusMarkerProvider>()->SetEnabled(true);
}

}  // namespace ironwake
