/*
 * Wraps the screen library with a menu sound and the count of screen time, passes its events on,
 * and handles the back key and currency shortages. Update first makes sure that the shortage
 * listener is in place, then turns Escape into GoBack. That looks for an overlay, a dialog and a
 * screen in this order and acts on the first it finds; with none open, it asks whether to quit.
 */
#include "ui/ui_manager.h"

#include "base/enum_names.h"
#include "engine/assets/component_type.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "foundation/core/text/letter_case.h"
#include "foundation/localization/localized_string.h"
#include "presentation/audio/audio_system.h"
#include "services/analytics/analytics_lifetime_events_helper.h"
#include "shared_logic/modules/money_module.h"
#include "ui/generic_dialog.h"
#include "ui/tutorial/tutorial_controller.h"

namespace ironwake {

REGISTER_COMPONENT(UIManager);

void UIManager::OnEnable() {
    WhileEnabled(_gui->OnChangeScreen,
                 [this](Ref<Component> previous, Ref<Component> next) { OnChangeScreen.Raise(previous, next); });
    WhileEnabled(_gui->OnScreenEvent,
                 [this](Ref<SceneObject> screen, ScreenEvent event) { OnScreenEvent.Raise(screen, event); });
    WatchShortages();
}

// The interface is up before the rules are, so that it can report a start that fails.
void UIManager::WatchShortages() {
    // Does nothing once subscribed. OnDisable drops the subscription, so enabling the component
    // again makes a new one.
    if (!_shortages && _moneyModule) _shortages = Listen(_moneyModule->OnNoMoney, &UIManager::ShowNoMoneyDialog);
}

void UIManager::Update() {
    WatchShortages();
    if (Input::GetKeyDown(Key::Escape)) GoBack();
}

Ref<Component> UIManager::Show(const ScreenClass& screenClass, const GuiScreenType& type, bool preload) {
    AnnounceShow();
    return _gui->Show(screenClass, type, preload);
}

void UIManager::AnnounceShow() {
    AnalyticsLifetimeEventsHelper::UpdateShowScreenTime();
    if (_audioSystem) _audioSystem->PlaySound2D("OpenMenu");
}

void UIManager::GoBack() {
    if (const Ref<Component> overlay = TopOverlay()) {
        // A queued tutorial step takes the key: its whole feature is skipped, and the overlay is
        // not dismissed here.
        if (!_tutorialController || !_tutorialController->SkipTutorial()) Dismiss(*overlay);
    } else if (const Ref<Component> dialog = TopDialog()) {
        Dismiss(*dialog);
    } else if (const Ref<Component> screen = TopScreen()) {
        if (Dismiss(*screen)) AnalyticsLifetimeEventsHelper::UpdateShowScreenTime();
    } else {
        AskToQuit();
    }
}

bool UIManager::Dismiss(Component& screen) {
    // A guarded screen uses up the key press, as GoBack does not go on to the layer beneath.
    if (BackKeyGuard::Guards(screen.Object())) return false;
    Hide(screen.Object());
    return true;
}

void UIManager::AskToQuit() {
    using LocalizedString::GetValue;
    // A hidden dialog is kept for its next use, so Reset comes before the new texts and buttons.
    Show<GenericDialog>(GuiScreenType::Dialog)
        ->Reset()
        .AddCaption(GetValue("ExitGameTitle"))
        .AddDescription(GetValue("ExitGameDescription"))
        .AddFirstButton(ToUpper(GetValue("ExitGameBtn")), [] { App().Quit(); })
        .AddSecondButton(ToUpper(GetValue("ContinueGameBtn")), [] {});
}

void UIManager::ShowNoMoneyDialog(CurrencyType currency) {
    using LocalizedString::GetValue;
    Show<GenericDialog>(GuiScreenType::Dialog)
        ->Reset()
        .AddCaption(GetValue("Warning/NoMoneyCaption"))
        .AddDescription(GetValue("Warning/NoMoneyDescription", GetValue(EnumName(currency))))
        .AddSecondButton(GetValue("Ok"), [] {});
}

}  // namespace ironwake
