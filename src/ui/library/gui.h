#pragma once

#include <string>
#include <vector>

#include "ui/library/gui_builders.h"
#include "ui/library/gui_screen.h"

namespace ironwake {

class Camera;

// The core of the screen manager.
class IGui {
public:
    virtual ~IGui() = default;

    // Opens the template "Screens/<screenName>", or a hidden instance of it. Empty, and logged, when there is none.
    virtual Ref<SceneObject> Show(const std::string& screenName, const ScreenClass& screenClass,
                                  const GuiScreenType& type, bool preload) = 0;

    // The first instance of that name, visible or hidden.
    virtual Ref<SceneObject> Find(std::string_view screenName) const = 0;

    // A closed screen is destroyed; a hidden one is kept for the next time.
    virtual void Close(Ref<SceneObject> screen) = 0;
    virtual void Hide(Ref<SceneObject> screen, bool preload = false) = 0;

    virtual Ref<Component> TopDialog() const = 0;
    virtual Ref<Component> TopScreen() const = 0;
    virtual bool AnyVisibleDialog() const = 0;

    // Returns to the full screen that was open before this one.
    virtual void GoBack() = 0;

    template <class T>
    Ref<T> Show(const GuiScreenType& type = GuiScreenType::Screen, bool preload = false) {
        return Show<T>(std::string(TypeName<T>()), type, preload);
    }

    template <class T>
    Ref<T> Show(const std::string& screenName, const GuiScreenType& type = GuiScreenType::Screen,
                bool preload = false) {
        const Ref<SceneObject> screen = Show(screenName, ScreenClass::Of<T>(), type, preload);
        return screen ? screen->GetComponent<T>() : nullptr;
    }

    Ref<Component> Show(const ScreenClass& screenClass, const GuiScreenType& type = GuiScreenType::Screen,
                        bool preload = false) {
        return screenClass.FindOn(Show(screenClass.Name(), screenClass, type, preload));
    }

    template <class T>
    Ref<T> Get(std::string_view screenName = TypeName<T>()) const {
        const Ref<SceneObject> screen = Find(screenName);
        return screen ? screen->GetComponent<T>() : nullptr;
    }

    template <class T>
    bool IsScreenActive() const {
        const Ref<T> screen = Get<T>();
        return screen && screen->Object().IsActiveSelf();
    }

    template <class T>
    void Close() {
        if (const Ref<T> screen = Get<T>()) Close(screen->Object());
    }

    template <class T>
    void Hide(bool preload = false) {
        if (const Ref<T> screen = Get<T>()) Hide(screen->Object(), preload);
    }
};

// Opens, hides and layers every screen, dialog and overlay. They lie on one canvas in the order of their kinds,
// except the top dialog, which is lifted to a second canvas above a dim. The game goes through `UIManager`.
class Gui final : public Component, public IGui {
public:
    // The previous full screen, if there was one, and the next.
    Event<Ref<Component>, Ref<Component>> OnChangeScreen;
    Event<Ref<SceneObject>, ScreenEvent> OnScreenEvent;

    static void Fields(auto& self, auto&& field) {
        field("useTweenToSwitchScreen", self._useTweenToSwitchScreen);
        field("popUpBackground", self._popUpBackground);
        field("optionalPopUpBackgroundSetup", self._optionalPopUpBackgroundSetup);
        field("canvasTemplate", self._canvasTemplate);
        field("optionalCanvasSetup", self._optionalCanvasSetup);
        field("forceCreateCanvas", self._forceCreateCanvas);
        field("overrideSortingOrder", self._overrideSortingOrder);
        field("semiBattleScreens", self._semiBattleScreens);
        field("rootScreens", self._rootScreens);
        field("cameraTemplate", self._cameraTemplate);
        field("particlesCameraTemplate", self._particlesCameraTemplate);
    }

    using IGui::Close;
    using IGui::Hide;
    using IGui::Show;

    Ref<SceneObject> Show(const std::string& screenName, const ScreenClass& screenClass, const GuiScreenType& type,
                          bool preload) override;
    Ref<SceneObject> Find(std::string_view screenName) const override;
    void Close(Ref<SceneObject> screen) override;
    void Hide(Ref<SceneObject> screen, bool preload = false) override;
    void CloseAllWindows();

    // Only what is visible counts.
    Ref<Component> TopScreen() const override;
    Ref<Component> TopDialog() const override { return TopScreenOfType(GuiScreenType::Dialog); }
    Ref<Component> TopOverlay() const { return TopScreenOfType(GuiScreenType::Overlay); }
    Ref<Component> TopScreenOfType(const GuiScreenType& type) const;
    bool AnyVisibleDialog() const override { return TopRecord(GuiScreenType::Dialog) != nullptr; }
    bool IsLoading() const { return TopRecord(GuiScreenType::Loading) != nullptr; }

    // Both are made on first use.
    Ref<ironwake::Canvas> Canvas();
    Ref<ironwake::Canvas> PopUpCanvas();
    Ref<CanvasGroupFader> PopUpBackgroundInstance() const { return _popUpBackgroundInstance; }
    Ref<Camera> UiCamera() const { return _uiCam; }

    // Raises the dim over all that is on the main canvas, or lets it fade beneath.
    void SetDimmed(bool isDimmed);

    // A focused screen lies above the others, whatever its kind.
    template <class T>
    void FocusScreen() {
        const Ref<T> open = Get<T>();
        if (const Ref<T> screen = open ? open : Show<T>()) Focus(screen->Object());
    }
    void ResetFocusScreen(bool sort);

    // The back stack of full screens.
    void GoBack() override;
    void Ignore(const ScreenClass& screenClass) { _dontStack.push_back(screenClass); }
    void ClearStack() { _stack.clear(); }
    std::string GetPreviousScreen() const;
    void ClearSemiBattleScreenIfExists();

private:
    void Wake() override;
    void LateUpdate() override;
    void OnDisable() override;
    bool CoversWindow();

    const GuiScreenData* TopRecord(const GuiScreenType& type) const;
    std::optional<GuiScreenData> Activate(const std::string& screenName, const ScreenClass& screenClass,
                                          const GuiScreenType& type);
    void SendScreenEvent(Ref<SceneObject> screen, ScreenEvent event);
    void AddToStack(const GuiScreenData& record);
    void DropRepeatedTop();
    void Focus(Ref<SceneObject> screen);
    void SortScreens();
    void LayerDialogs();
    Ref<ironwake::Canvas> MakeNewCanvas() const;

    bool _useTweenToSwitchScreen = false;
    Ref<CanvasGroupFader> _popUpBackground;
    PopUpBackgroundSetup _optionalPopUpBackgroundSetup;
    Ref<ironwake::Canvas> _canvasTemplate;
    CanvasSetup _optionalCanvasSetup;
    bool _forceCreateCanvas = false;
    bool _overrideSortingOrder = true;
    std::vector<std::string> _semiBattleScreens = {"PvpOpponentsScreen", "FixtureListScreen", "RegistrationScreen",
                                                   "Matchmaking2", "MapScreen"};
    std::vector<std::string> _rootScreens = {"MainMenuScreen", "RegistrationScreen"};
    Ref<Camera> _cameraTemplate;
    Ref<Camera> _particlesCameraTemplate;

    Ref<CanvasGroupFader> _popUpBackgroundInstance;
    // From back to front, after every sort.
    std::vector<GuiScreenData> _screens;
    std::vector<GuiScreenData> _stack;
    std::vector<ScreenClass> _dontStack;
    Ref<ironwake::Canvas> _canvas;
    Ref<ironwake::Canvas> _popUpCanvas;
    Ref<Camera> _uiCam;
    Ref<SceneObject> _focusedScreen;
    bool _isFirstScreen = true;
    int32_t _serialNumberCounter = 0;
};

}  // namespace ironwake
