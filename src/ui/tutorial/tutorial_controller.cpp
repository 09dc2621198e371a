/*
 * Keeps a queue of tutorial steps and shows the front one until its button is pressed, can no
 * longer be pressed, or its feature is skipped. A change of wave or currency announces the first
 * steps that are open; listeners answer with AddTutorial, and finishing a step announces the next,
 * which carries a feature along. A step leaves the queue through Remove, and ShowNext then starts
 * the new front or hides the fader.
 */
#include "ui/tutorial/tutorial_controller.h"

#include <algorithm>

#include "base/enum_names.h"
#include "engine/assets/component_type.h"
#include "foundation/config/config.h"
#include "services/analytics/analytics_lifetime_events_helper.h"
#include "services/analytics/analytics_prefs.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/player_module.h"
#include "shared_logic/modules/tutorial_module.h"
#include "ui/tutorial/tutorial_fader.h"
#include "ui/ui_manager.h"

namespace ironwake {

REGISTER_COMPONENT(TutorialController);

namespace {

constexpr char kTutorialKey[] = "TutorialFinished_";
constexpr char kStartTimeKey[] = "TutorialStartTime";

}  // namespace

void TutorialController::Wake() {
    SharedLogicCommand::TutorialModule::CheckTutorialProress();
}

void TutorialController::OnEnable() {
    // IsLocked compares these two player values with a lock row, so a change in either may open a
    // feature.
    WhileEnabled(_playerModule->OnMaxWaveChanged, &TutorialController::AnnounceOpenFeatures);
    WhileEnabled(_moneyModule->OnCurrencyChanged, &TutorialController::AnnounceOpenFeatures);
}

bool TutorialController::IsFinished(std::string_view feature) const {
    return _tutorialModule->IsFinished(feature);
}

bool TutorialController::IsFinished(std::string_view feature, int32_t step) const {
    return _tutorialModule->IsFinished(feature, step);
}

bool TutorialController::IsLocked(std::string_view feature, int32_t step) const {
    // With the tutorial turned off nothing is locked, not even a step without a lock row.
    if (!_configIronwake->IsTutorialEnabled()) return false;

    const FeatureLockDef* def = _defs->FeatureLockDefs.FindIf(
        [&](const FeatureLockDef& row) { return row.Feature == feature && row.Step == step; });
    // For a row with Wave 12, a highest finished wave of 11 is still locked, while 12 opens it if
    // the currency suffices.
    return !def || _playerModule->MaxFinishedWave() < def->Wave || LacksCurrency(*def);
}

bool TutorialController::LacksCurrency(const FeatureLockDef& def) const {
    const std::optional<CurrencyType> currency = ParseEnum<CurrencyType>(def.Trigger);
    // A Trigger that names no currency leaves the row to depend on the wave alone. Holding exactly
    // Param is enough.
    return currency && _moneyModule->CurrencyCount(*currency) < def.Param;
}

void TutorialController::AnnounceOpenFeatures() {
    for (const FeatureLockDef& row : _defs->FeatureLockDefs.Rows()) {
        // Later steps are not announced here; FinishStep raises each one as the step before it
        // ends.
        const bool isDue = row.Step == 0 && !IsFinished(row.Feature, 0) && !IsLocked(row.Feature, 0);
        if (isDue) OnFeatureUnlocked.Raise(row.Feature, 0);
    }
}

void TutorialController::AddTutorial(const TutorialButtonData& tutorialData, StepFinished onFinished) {
    const PositionData& wanted = *tutorialData.PositionData;
    const bool isQueued = std::ranges::any_of(_steps, [&](const Step& queued) {
        return queued->Data.PositionData->Feature == wanted.Feature && queued->Data.PositionData->Step == wanted.Step;
    });
    if (isQueued || IsFinished(wanted.Feature, wanted.Step)) return;

    const Step step = std::make_shared<TutorialStepData>(tutorialData);
    // The step stores this action, so the action holds the step only weakly; a shared pointer
    // would make the two keep each other alive.
    step->CompleteAction = Callback([this, queued = std::weak_ptr(step), onFinished = std::move(onFinished)] {
        const Step pressed = queued.lock();
        if (!pressed) return;
        if (onFinished) onFinished(pressed->Data);
        FinishStep(pressed);
    });
    _steps.push_back(step);
    // Only a queue that was empty needs a start. Otherwise the new step waits until ShowNext
    // reaches it.
    if (_steps.size() == 1) ShowNext();
}

void TutorialController::ShowNext() {
    StopAllRoutines();
    if (!_steps.empty()) {
        StartRoutine(ShowStep(_steps.front()));
    } else if (_uiManager->IsScreenActive<TutorialFader>()) {
        StartRoutine(_uiManager->Get<TutorialFader>()->Hide());
    }
}

Routine TutorialController::ShowStep(Step step) {
    const PositionData& position = *step->Data.PositionData;
    if (position.ShowDelay > 0) co_await RealSeconds(position.ShowDelay);
    while (position.Step == 0 && !HideMenus()) co_await NextFrame();

    // A screen that is opening may not have set up its buttons yet.
    if (!step->Data.CanBePressed()) co_await NextFrame();
    // A button that still cannot be pressed after the extra frame gets no veil, and the step
    // leaves the queue unfinished.
    if (step->Data.CanBePressed()) {
        AnalyticsPrefs::StampNow(kStartTimeKey);
        _uiManager->Show<TutorialFader>(GuiScreenType::Overlay)->Activate(step);
    }
    while (step->Data.CanBePressed()) co_await NextFrame();

    // The veil would trap the player before a button that is gone or grey. Its binder offers the step again when the
    // button next appears.
    Remove(step);
    ShowNext();
}

// A feature is introduced from the bare battle. False while something is open that must be answered first.
bool TutorialController::HideMenus() {
    if (_uiManager->IsLoading()) return false;

    while (const Ref<Component> menu = _uiManager->TopDialog() ? _uiManager->TopDialog() : _uiManager->TopScreen()) {
        // Menus hidden before the guarded one stay hidden, and ShowStep tries again on the next
        // frame.
        if (BackKeyGuard::Guards(menu->Object())) return false;
        // Asked before the hide, because afterwards this menu is no longer the top screen.
        const bool isScreen = menu == _uiManager->TopScreen();
        _uiManager->Hide(menu->Object());
        if (isScreen) AnalyticsLifetimeEventsHelper::UpdateShowScreenTime();
    }
    return true;
}

void TutorialController::FinishStep(Step step) {
    const PositionData& position = *step->Data.PositionData;
    AnalyticsLifetimeEventsHelper::SendTutorialStepEvent(
        kTutorialKey + position.Feature + std::to_string(position.Step), AnalyticsPrefs::SecondsSince(kStartTimeKey));
    SharedLogicCommand::TutorialModule::FinishStep(position.Feature, position.Step);
    Remove(step);
    // The finished step is already out of the queue, so a listener may add the next one during
    // this call. ShowNext then finds it and keeps the fader up.
    OnFeatureUnlocked.Raise(position.Feature, position.Step + 1);
    ShowNext();
}

bool TutorialController::SkipTutorial() {
    if (_steps.empty()) return false;

    const std::string feature = _steps.front()->Data.PositionData->Feature;
    SharedLogicCommand::TutorialModule::SkipTutorial(feature);
    // Walks a copy, since Remove erases from _steps.
    for (const Step& step : std::vector(_steps)) {
        if (step->Data.PositionData->Feature == feature) Remove(step);
    }
    ShowNext();
    return true;
}

void TutorialController::Remove(const Step& step) {
    step->Press.Reset();
    // The fader reads an empty action as the end of the step: its Target then gives no button.
    step->CompleteAction = nullptr;
    std::erase(_steps, step);
}

}  // namespace ironwake
