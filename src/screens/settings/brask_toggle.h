#pragma once

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace ironwake {

class Image;
class Label;
class RectTransform;

// The look of an on/off switch, beside its `Toggle`: the knob slides across and the colours follow, in real time.
class BraskToggle final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("sliderRect", self._sliderRect);
        field("sliderImage", self._sliderImage);
        field("sliderOnColor", self._sliderOnColor);
        field("sliderOffColor", self._sliderOffColor);
        field("onText", self._onText);
        field("offText", self._offText);
        field("onActiveColor", self._onActiveColor);
        field("onUnactiveColor", self._onUnactiveColor);
        field("offActiveColor", self._offActiveColor);
        field("offUnactiveColor", self._offUnactiveColor);
        field("sliderCurve", self._sliderCurve);
        field("colorCurve", self._colorCurve);
        field("sliderOnPosition", self._sliderOnPosition);
        field("sliderOffPosition", self._sliderOffPosition);
    }

private:
    static constexpr float kAnimationSeconds = 1;

    void OnEnable() override;
    void LateUpdate() override;
    void Animate(float t);

    Ref<RectTransform> _sliderRect;
    Ref<Image> _sliderImage;
    Color _sliderOnColor;
    Color _sliderOffColor;
    Ref<Label> _onText;
    Ref<Label> _offText;
    Color _onActiveColor;
    Color _onUnactiveColor;
    Color _offActiveColor;
    Color _offUnactiveColor;
    // How much of the way that is left each frame covers, by the time since the change.
    Curve _sliderCurve;
    Curve _colorCurve;
    float _sliderOnPosition = 0;
    float _sliderOffPosition = 0;

    float _animationTimer = kAnimationSeconds;
};

}  // namespace ironwake
