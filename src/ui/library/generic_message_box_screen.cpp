/*
 * Opens message boxes from a definition and handles their taps, hiding and closing. The static
 * Show picks a template, has Gui show it and passes the definition to Setup, which fills the view
 * and stores the actions. Auto-hide then decides whether an answer or Close may take the box off
 * the screen.
 */
#include "ui/library/generic_message_box_screen.h"

#include <algorithm>

#include "base/log.h"
#include "engine/animation/animation.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/core/di/container.h"
#include "server/link/player_id_provider.h"
#include "ui/library/gui.h"

namespace ironwake {

REGISTER_COMPONENT(GenericMessageBoxScreen);

namespace {

struct TemplateOverrides {
    std::string Default;
    std::string PlayerId;
};

// Tells whether the clip that starts by itself carries the blocking event. It may stand at any
// time in the clip, since only its name is compared.
bool OpensWithBlockedHide(const Animation& animation) {
    if (!animation.PlayAutomatically || !animation.Clip) return false;
    return std::ranges::any_of(animation.Clip->Events, [](const AnimationEvent& event) {
        return event.FunctionName == "OnAnimEventBlockAutoHide";
    });
}

}  // namespace

std::string& GenericMessageBoxScreen::DefaultTemplateOverride() {
    // Returned by reference, so that callers can set it. An empty string means that there is no
    // override.
    return Global<TemplateOverrides>().Default;
}

std::string& GenericMessageBoxScreen::DefaultTemplatePlayerIdOverride() {
    return Global<TemplateOverrides>().PlayerId;
}

std::string GenericMessageBoxScreen::GetTemplateName(std::string_view name) {
    if (name.empty()) name = GenericMessageBoxDef::DefaultTemplateName;
    // An empty name has become the default by now, so it is overridden just like the default given
    // by name. Any other template is kept as asked.
    const bool isOverridden = name == GenericMessageBoxDef::DefaultTemplateName && !DefaultTemplateOverride().empty();
    return isOverridden ? DefaultTemplateOverride() : std::string(name);
}

Ref<GenericMessageBoxScreen> GenericMessageBoxScreen::Show(const GenericMessageBoxDef& def) {
    const Ref<GenericMessageBoxScreen> box = Show(def.Template);
    // When no box could be shown the caller gets an empty reference, and must check for it.
    if (!box) return {};
    box->Setup(def);
    box->SetAutoHide(def.AutoHide);
    return box;
}

// The definition is taken by value, so these forced settings do not reach the caller's own copy.
Ref<GenericMessageBoxScreen> GenericMessageBoxScreen::ShowError(GenericMessageBoxDef def) {
    def.AutoHide = false;
    def.ShowIdentity = false;
    def.CantClose = false;
    return Show(def);
}

Ref<GenericMessageBoxScreen> GenericMessageBoxScreen::Show(std::string_view templateName) {
    Gui& gui = ContainerHolder::Container().Require<Gui>();
    const auto box = gui.Show<GenericMessageBoxScreen>(GetTemplateName(templateName), GuiScreenType::Dialog);
    if (!box) Log::Error("Screen is null!!!");
    return box;
}

void GenericMessageBoxScreen::Setup(const GenericMessageBoxDef& def) {
    _viewModel->SetCaption(def.Caption);
    _viewModel->SetDescription(def.Description);
    _viewModel->ShowDescription(!def.Description.empty());
    _viewModel->SetIcon(def.Icon);
    _viewModel->SetButtonA(def.ButtonALabel);
    _viewModel->SetButtonB(def.ButtonBLabel);
    _viewModel->SetCantClose(def.CantClose);
    _onPressA = def.ButtonAAction;
    _onPressB = def.ButtonBAction;
    _onTapAnywhere = def.TapAnywhereAction;

    // A template may leave the container out, and then the id label is not touched either.
    if (_playerIdContainer) {
        _playerIdContainer->SetActive(def.ShowIdentity);
        if (def.ShowIdentity) _playerId->SetText("ID: " + Identity());
    }
    // Called once all the values are set. The layout is rebuilt after it, so that it measures the
    // new content.
    _viewModel->UpdateView();
    if (_horizontalLayout) _horizontalLayout->RebuildLayout();
}

// The shortest name by which support can find the player.
std::string GenericMessageBoxScreen::Identity() const {
    // A short id of 0 or less counts as none. The player id comes next, and the device id is the
    // last resort.
    if (_requestQueue->ShortId() > 0) return std::to_string(_requestQueue->ShortId());
    if (!_requestQueue->PlayerId().IsEmpty()) return _requestQueue->PlayerId().ToString();
    return _requestQueue->DeviceId();
}

bool GenericMessageBoxScreen::IsHIdeBlockedByAnim() const {
    // The block holds only while the animation plays, so it lifts by itself when that ends.
    return _animation && _animation->IsPlaying() && _isHideBlockedByAnim;
}

void GenericMessageBoxScreen::SetAutoHide(bool isAutoHide, float delayToInvert) {
    _isAutoHide = isAutoHide;
    // SetAutoHide(false, 3) keeps the box up for three real seconds and then lets it hide. A delay
    // of 0 or less starts no routine.
    if (delayToInvert > 0) StartRoutine(InvertAutoHideAfter(delayToInvert));
}

Routine GenericMessageBoxScreen::InvertAutoHideAfter(float seconds) {
    co_await RealSeconds(seconds);
    // Inverts what IsAutoHide answers after the wait, not the value that was passed to
    // SetAutoHide.
    _isAutoHide = !IsAutoHide();
}

void GenericMessageBoxScreen::OnPointerDown(const PointerEvent&) {
    if (_onTapAnywhere) Answer(_onTapAnywhere);
}

// The action is a copy, since it may open another message in this very box.
void GenericMessageBoxScreen::Answer(std::function<void()> action) {
    // Hiding comes before the action, or a message that the action opens in this box would be
    // hidden at once. Without auto-hide the box stays, but the action still runs.
    if (IsAutoHide()) {
        _gui->Hide(Object());
        OnClose.Raise();
    }
    if (action) action();
}

void GenericMessageBoxScreen::Close() {
    // Unlike Answer, this does nothing at all while auto-hide is off, and OnClose is not raised.
    if (!IsAutoHide()) return;
    _gui->Close(Object());
    OnClose.Raise();
}

void GenericMessageBoxScreen::Wake() {
    // Setup uses the view without a check, so this must have run before it, and the template needs
    // an IMessageBoxView on the same object.
    CreateContext();
    _animation = GetComponent<Animation>();
    _isHideBlockedByAnim = _animation && OpensWithBlockedHide(*_animation);
}

void GenericMessageBoxScreen::CreateContext() {
    _viewModel = GetComponent<IMessageBoxView>();
}

}  // namespace ironwake
