#pragma once

#include <functional>
#include <string>

#include "base/format.h"
#include "engine/canvas/controls/pointer.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Animation;
class Gui;
class IPlayerIdProvider;
class Label;
class RectTransform;

// What a message box says and does. A button without a label is left out.
struct GenericMessageBoxDef {
    static constexpr std::string_view DefaultTemplateName = "GenericMessageBoxScreen";

    std::string Caption{};
    std::string Description{};
    // The name of one of the view's sprites.
    std::string Icon{};
    std::string ButtonALabel{};
    std::string ButtonBLabel{};
    std::function<void()> ButtonAAction{};
    std::function<void()> ButtonBAction{};
    std::function<void()> TapAnywhereAction{};
    std::string Template{DefaultTemplateName};

    // Whether a press hides the box before its action runs.
    bool AutoHide = true;
    bool ShowIdentity = false;

    // The game cannot go on after this box: the back key leaves it, and its destruction ends the application.
    bool CantClose = false;
};

// The widgets that a message box fills.
class IMessageBoxView {
public:
    virtual ~IMessageBoxView() = default;

    virtual void SetCaption(std::string text) = 0;
    virtual void SetDescription(std::string text) = 0;
    virtual void SetIcon(std::string spriteName) = 0;
    virtual void SetButtonA(std::string label) = 0;
    virtual void SetButtonB(std::string label) = 0;
    virtual bool CantClose() const = 0;
    virtual void SetCantClose(bool cantClose) = 0;
    virtual void UpdateView() = 0;
    virtual void ShowDescription(bool show) = 0;
};

// A dialog that can be opened from anywhere with nothing but `Gui`: for the server's messages and failures to start.
class GenericMessageBoxScreen : public Component, public IPressHandler {
public:
    // Raised when a press or Close takes the box away.
    Event<> OnClose;

    // Raised whenever the box is disabled, for whatever reason.
    Event<Ref<GenericMessageBoxScreen>> OnHide;

    static void Fields(auto& self, auto&& field) {
        field("horizontalLayout", self._horizontalLayout);
        field("playerId", self._playerId);
        field("playerIdContainer", self._playerIdContainer);
    }

    static void Actions(auto&& action) {
        action("OnPressA", &GenericMessageBoxScreen::OnPressA);
        action("OnPressB", &GenericMessageBoxScreen::OnPressB);
        action("OnAnimEventBlockAutoHide", &GenericMessageBoxScreen::OnAnimEventBlockAutoHide);
        action("OnAnimEventUnblockAutoHide", &GenericMessageBoxScreen::OnAnimEventUnblockAutoHide);
    }

    // When not empty: the template in place of the default one, and the one for the server's messages.
    static std::string& DefaultTemplateOverride();
    static std::string& DefaultTemplatePlayerIdOverride();
    static std::string GetTemplateName(std::string_view name);

    // Empty when the template is missing.
    static Ref<GenericMessageBoxScreen> Show(const GenericMessageBoxDef& def);

    // A box that no press hides, without the player's identity.
    static Ref<GenericMessageBoxScreen> ShowError(GenericMessageBoxDef def);

    // Only opens the box, for the caller to set up.
    static Ref<GenericMessageBoxScreen> Show(std::string_view templateName);

    // Takes all of the definition but its template and AutoHide.
    void Setup(const GenericMessageBoxDef& def);

    void SetComplexCaption(std::string_view format, const auto&... args) {
        _viewModel->SetCaption(Format(format, args...));
    }
    void SetComplexDescription(std::string_view format, const auto&... args) {
        _viewModel->SetDescription(Format(format, args...));
    }

    Ref<IMessageBoxView> ViewModel() const { return _viewModel; }

    bool IsAutoHide() const { return _isAutoHide && !IsHIdeBlockedByAnim(); }
    bool IsHIdeBlockedByAnim() const;
    void SetAutoHide(bool isAutoHide, float delayToInvert = 0);

    void OnPressA() { Answer(_onPressA); }
    void OnPressB() { Answer(_onPressB); }
    void OnPointerDown(const PointerEvent& event) override;

    // Destroys the box, but only while it hides automatically.
    void Close();

    // Texts appear at once, so there is never anything to skip.
    bool TrySkipTextAnimation() { return false; }

    void OnAnimEventBlockAutoHide() { _isHideBlockedByAnim = true; }
    void OnAnimEventUnblockAutoHide() { _isHideBlockedByAnim = false; }

protected:
    void Wake() override;
    void OnDisable() override { OnHide.Raise(this); }
    virtual void CreateContext();

private:
    void Answer(std::function<void()> action);
    std::string Identity() const;
    Routine InvertAutoHideAfter(float seconds);

    Injected<Gui> _gui;
    Injected<IPlayerIdProvider> _requestQueue;
    Ref<RectTransform> _horizontalLayout;
    Ref<Label> _playerId;
    Ref<SceneObject> _playerIdContainer;

    Ref<IMessageBoxView> _viewModel;
    Ref<Animation> _animation;
    bool _isAutoHide = true;
    bool _isHideBlockedByAnim = false;
    std::function<void()> _onPressA;
    std::function<void()> _onPressB;
    std::function<void()> _onTapAnywhere;
};

}  // namespace ironwake
