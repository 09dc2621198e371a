/*
 * Eases a switch's knob and colours toward the state of its Toggle. A change restarts the timer,
 * and each LateUpdate moves everything part of the way from where it stands now.
 */
#include "screens/settings/brask_toggle.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/time.h"

namespace ironwake {

REGISTER_COMPONENT(BraskToggle);

void BraskToggle::OnEnable() {
    WhileEnabled(GetComponent<Toggle>()->OnValueChanged, [this] { _animationTimer = 0; });
    // Starts at the end, so enabling the switch doesn't replay the animation.
    _animationTimer = kAnimationSeconds;
}

void BraskToggle::LateUpdate() {
    Animate(_animationTimer);
    if (_animationTimer < kAnimationSeconds) _animationTimer += Time::UnscaledDelta();
}

void BraskToggle::Animate(float t) {
    const bool isOn = GetComponent<Toggle>()->IsOn();

    Vec2 knob = _sliderRect->AnchoredPosition();
    // Starts from the current place: with a step of 0.5, a knob going from 0 to 40 reaches 20,
    // then 30.
    knob.x = Lerp(knob.x, isOn ? _sliderOnPosition : _sliderOffPosition, _sliderCurve.Evaluate(t));
    _sliderRect->SetAnchoredPosition(knob);

    const auto fade = [step = _colorCurve.Evaluate(t)](Graphic& graphic, Color target) {
        graphic.SetColor(Lerp(graphic.GetColor(), target, step));
    };
    fade(*_sliderImage, isOn ? _sliderOnColor : _sliderOffColor);
    fade(*_onText, isOn ? _onActiveColor : _onUnactiveColor);
    fade(*_offText, isOn ? _offUnactiveColor : _offActiveColor);
}

}  // namespace ironwake
