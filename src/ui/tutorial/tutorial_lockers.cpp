/*
 * Shows controls as locked or open for one tutorial step. UpdateState asks the controller, hands
 * the answer to the subclass through ShowState, and then raises OnStateUpdated. In
 * ButtonWithLocker each refresh also swaps the button's listener, so a click either runs the
 * subscribed actions or explains the lock.
 */
#include "ui/tutorial/tutorial_lockers.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "foundation/core/text/letter_case.h"
#include "foundation/localization/localized_string.h"
#include "shared_logic/definitions/definitions.h"
#include "ui/generic_dialog.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/ui_manager.h"

namespace ironwake {

REGISTER_COMPONENT(ButtonWithLocker);
REGISTER_COMPONENT(TabLocker);
REGISTER_COMPONENT(TutorialMarkerLocker);

namespace {

using LocalizedString::GetValue;

constexpr float kLockedAlpha = 0.5f;
constexpr int32_t kSubWavesInWave = 10;

}  // namespace

bool TutorialLocker::IsLocked() const {
    // A finished step stays open even if its lock condition holds again, as when the currency has
    // since been spent.
    return _tutorialController->IsLocked(_feature, _step) && !_tutorialController->IsFinished(_feature, _step);
}

void TutorialLocker::OnEnable() {
    UpdateState();
    WhileEnabled(_tutorialController->OnFeatureUnlocked, &TutorialLocker::OnFeatureUnlocked);
}

void TutorialLocker::OnFeatureUnlocked(const std::string& feature, int32_t step) {
    if (feature == _feature && step == _step) UpdateState();
}

void TutorialLocker::UpdateState() {
    ShowState(IsLocked());
    OnStateUpdated.Raise(_feature);
}

CanvasGroup& ControlLocker::MainGroup() {
    return _mainGroup ? *_mainGroup : CanvasGroup::Of(Object());
}

void ControlLocker::ShowState(bool isLocked) {
    if (!_lockImg) _lockImg = Object().Find("Lock");
    MainGroup().Alpha = isLocked ? kLockedAlpha : 1;
    _lockImg->SetActive(isLocked);
}

Subscription ButtonWithLocker::AddAction(std::function<void()> action) {
    Subscription subscription = _action.Subscribe(std::move(action));
    // Installs the button's listener even if this locker has not been enabled yet.
    UpdateState();
    return subscription;
}

void ButtonWithLocker::ShowState(bool isLocked) {
    ControlLocker::ShowState(isLocked);
    if (!_btn) _btn = GetComponent<Button>();
    // Keeps a single listener however often the state is refreshed. Anything added straight to the
    // button is lost here as well.
    _btn->OnClick.Clear();
    _btn->OnClick.Add(Callback(isLocked ? &ButtonWithLocker::ExplainLock : &ButtonWithLocker::RunActions));
}

// The first action may end the others' subscriptions by opening a screen. They were all there for this click.
void ButtonWithLocker::RunActions() {
    for (const auto& action : _action.Handlers()) Guarded(action);
}

void ButtonWithLocker::ExplainLock() {
    _uiManager->Show<GenericDialog>(GuiScreenType::Dialog)
        ->Reset()
        .AddCaption(GetValue("Tutorial/FeatureClosedCaption"))
        .AddDescription(ClosedMessage())
        .AddSecondButton(ToUpper(GetValue("Ok")), [] {});
}

// Empty for a feature that no wave opens.
std::string ButtonWithLocker::ClosedMessage() const {
    const FeatureLockDef* def =
        _defs->FeatureLockDefs.FindIf([this](const FeatureLockDef& row) { return row.Feature == Feature(); });
    if (!def) return "";

    const std::string name = GetValue("Tutorial/Feature" + Feature());
    // Wave 25 gives 25 / 10 + 1 = 3 and a remainder of 5, so the text names wave 3 and adds
    // sub-wave 5. Wave 20 also gives 3, but its remainder of 0 leaves the second sentence out, as
    // 1 would.
    const std::string message = GetValue("Tutorial/FeatureClosedMsg", name, def->Wave / kSubWavesInWave + 1);
    const int32_t subWave = def->Wave % kSubWavesInWave;
    return subWave < 2 ? message : message + " " + GetValue("Tutorial/FeatureClosedMsgWave", subWave);
}

void TabLocker::ShowState(bool isLocked) {
    ControlLocker::ShowState(isLocked);
    // Unlike ButtonWithLocker, which must still take the press to explain itself.
    MainGroup().Interactable = !isLocked;
}

}  // namespace ironwake
