#pragma once

#include "foundation/core/di/injected.h"
#include "serialization/layouts/economy_states.h"
#include "ui/library/gui.h"

namespace ironwake {

class AudioSystem;
class MoneyModule;
class TutorialController;

// The game's door to its screens: `Gui`, with the menu sound and the count of time spent on each screen. It also
// answers the back key, and tells the player which currency has run short.
class UIManager final : public Component {
public:
    Event<Ref<Component>, Ref<Component>> OnChangeScreen;
    Event<Ref<SceneObject>, ScreenEvent> OnScreenEvent;

    // `Show<ResultsDialog>(GuiScreenType::Dialog)`. Each form gives nothing when the template is missing.
    template <class T>
    Ref<T> Show(const GuiScreenType& type, bool preload = false) {
        if (type != GuiScreenType::Overlay) AnnounceShow();
        return _gui->Show<T>(type, preload);
    }

    // For a template that is not named after its class.
    template <class T>
    Ref<T> Show(const std::string& screenName, const GuiScreenType& type = GuiScreenType::Screen,
                bool preload = false) {
        AnnounceShow();
        return _gui->Show<T>(screenName, type, preload);
    }

    // Silent, and not counted.
    template <class T>
    Ref<T> Show() {
        return _gui->Show<T>();
    }

    // `Show("ShopScreen")`, for those who cannot include the class.
    Ref<Component> Show(const ScreenClass& screenClass, const GuiScreenType& type = GuiScreenType::Screen,
                        bool preload = false);

    template <class T>
    Ref<T> Get(std::string_view screenName = TypeName<T>()) const {
        return _gui->Get<T>(screenName);
    }

    template <class T>
    bool IsScreenActive() const {
        return _gui->IsScreenActive<T>();
    }

    // A hidden screen is kept for the next time; a closed one is destroyed.
    void Hide(Ref<SceneObject> screen, bool preload = false) { _gui->Hide(screen, preload); }
    void Close(Ref<SceneObject> screen) { _gui->Close(screen); }

    template <class T>
    void Hide(bool preload = false) {
        _gui->Hide<T>(preload);
    }

    template <class T>
    void Close() {
        _gui->Close<T>();
    }

    template <class T>
    void FocusScreen() {
        _gui->FocusScreen<T>();
    }

    void ResetFocusScreen(bool sort) { _gui->ResetFocusScreen(sort); }
    void Ignore(const ScreenClass& screenClass) { _gui->Ignore(screenClass); }
    void ClearSemiBattleScreenIfExists() { _gui->ClearSemiBattleScreenIfExists(); }

    Ref<Component> TopScreen() const { return _gui->TopScreen(); }
    Ref<Component> TopDialog() const { return _gui->TopDialog(); }
    Ref<Component> TopOverlay() const { return _gui->TopOverlay(); }
    bool IsLoading() const { return _gui->IsLoading(); }
    bool AnyVisibleDialog() const { return _gui->AnyVisibleDialog(); }
    bool AnyVisibleScreen() const { return static_cast<bool>(TopScreen()); }
    std::string PreviousScreen() const { return _gui->GetPreviousScreen(); }

    Ref<ironwake::Canvas> Canvas() const { return _gui->Canvas(); }
    Ref<ironwake::Canvas> PopUpCanvas() const { return _gui->PopUpCanvas(); }
    Ref<CanvasGroupFader> PopUpBackgroundInstance() const { return _gui->PopUpBackgroundInstance(); }
    Ref<Camera> UiCamera() const { return _gui->UiCamera(); }

    // One step back: skips the tutorial's hint, or hides the top overlay, dialog or screen, or asks whether to quit.
    // What it hides runs no callback, so a screen that must be answered carries a `BackKeyGuard`.
    void GoBack();

    void ShowNoMoneyDialog(CurrencyType currency);

private:
    void OnEnable() override;
    void OnDisable() override { _shortages.Reset(); }
    void Update() override;

    void WatchShortages();
    void AnnounceShow();
    bool Dismiss(Component& screen);
    void AskToQuit();

    Injected<Gui> _gui;
    Injected<MoneyModule> _moneyModule;
    Injected<AudioSystem> _audioSystem;
    Injected<TutorialController> _tutorialController;
    Subscription _shortages;
};

}  // namespace ironwake
