/*
 * Draws the veil for the step given to Activate and keeps the touch hole, hint and highlight on
 * that step's button. In each Update, FollowButton measures the button and places the hole and
 * hint at once, while the mask eases after it. The press subscription is stored in the step, so
 * whoever removes the step ends it too; with its action emptied, the hole and hint disappear.
 */
#include "ui/tutorial/tutorial_fader.h"

#include <cmath>

#include "engine/assets/component_type.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/time.h"
#include "foundation/localization/localized_string.h"
#include "ui/ui_manager.h"

namespace ironwake {

REGISTER_COMPONENT(TutorialFader);

namespace {

constexpr float kOpeningMaskSize = 500;
constexpr float kResizeRate = 2;
constexpr float kGlideRate = 4;
constexpr float kScreenMargin = 24;

}  // namespace

void TutorialFader::Activate(std::shared_ptr<TutorialStepData> step) {
    _step = std::move(step);
    const PositionData& position = *_step->Data.PositionData;
    _mask->SetSize(Vec2(kOpeningMaskSize));
    _info->SetText(LocalizedString::GetValue(position.InfoKey));
    _info->SetAlignment(position.InfoAligment);
    FollowButton();
    // A feature's first step puts the mask on its button at once; later steps let it glide from
    // where it was.
    if (position.Step == 0) _mask->SetAnchoredPosition(_buttonRect.Center());

    StopAllRoutines();
    _faderCG->BlocksRaycasts = true;
    // An alpha of 1 means the veil still stands from the step before, so it does not fade in
    // again.
    if (_faderCG->Alpha < 1) StartRoutine(Show());
    _step->Press = _step->Data.Subsribe(_step->CompleteAction);
}

Ref<Button> TutorialFader::Target() const {
    return _step && _step->CompleteAction ? _step->Data.Btn : nullptr;
}

void TutorialFader::Update() {
    if (!_step) return;
    FollowButton();

    // The clock wraps at the period: with 10, second 23 reads the curve at 3.
    const float pulse = _maskScaleCurve.Evaluate(static_cast<float>(std::fmod(Time::Unscaled(), _maskScalePeriod)));
    const Vec2 size(_step->Data.PositionData->MaskSize + pulse);
    // The rates are shares of the remaining gap per second. In a frame of 0.02 seconds the size
    // closes 4% of it and the position 8%.
    _mask->SetSize(Lerp(_mask->Size(), size, kResizeRate * Time::UnscaledDelta()));
    _mask->SetAnchoredPosition(
        Lerp(_mask->AnchoredPosition(), _buttonRect.Center(), kGlideRate * Time::UnscaledDelta()));
}

void TutorialFader::FollowButton() {
    const Ref<Button> button = Target();
    _touchHole->Object().SetActive(static_cast<bool>(button));
    _infoRect->Object().SetActive(static_cast<bool>(button));
    if (!button) return;

    RectTransform& screen = RectTransform::Of(Object());
    const Rect onScreen = RectTransform::Of(button->Object()).ScreenRect();
    _buttonRect = {screen.ScreenToLocal(onScreen.Min), screen.ScreenToLocal(onScreen.Max)};
    _touchHole->SetSize(_buttonRect.Size());
    _touchHole->SetAnchoredPosition(_buttonRect.Center());
    UpdateInfoPosition();
}

// The hint keeps its place beside the button in a window of any shape, but never leaves the screen.
void TutorialFader::UpdateInfoPosition() {
    // On a screen 1000 wide, a hint of 400 may have its centre from -276 to 276. A hint too big
    // for the screen gets no room and stays centred.
    const Vec2 room = glm::max((RectTransform::Of(Object()).Size() - _infoRect->Size()) / 2.f - kScreenMargin, 0.f);
    _infoRect->SetAnchoredPosition(glm::clamp(_buttonRect.Center() + _step->Data.PositionData->Offset, -room, room));
}

Routine TutorialFader::Show() {
    co_await Fade(0, 1);
    // The loop in Fade stops before it evaluates the curve at 1, so the end value is set here.
    _faderCG->Alpha = _fadeCurve.Evaluate(1);
}

// The player's taps go through at once to what the veil uncovers.
Routine TutorialFader::Hide() {
    StopAllRoutines();
    _faderCG->BlocksRaycasts = false;
    co_await Fade(1, 0);
    _faderCG->Alpha = _fadeCurve.Evaluate(0);
    _uiManager->Hide(Object());
}

Routine TutorialFader::Fade(float from, float to) {
    for (float progress = 0; progress < 1; progress += Time::UnscaledDelta() * _animationSpeed) {
        _faderCG->Alpha = Lerp(from, to, _fadeCurve.Evaluate(progress));
        co_await NextFrame();
    }
}

}  // namespace ironwake
