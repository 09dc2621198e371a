#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace ironwake {

class CanvasGroup;
class Label;

// A line of advice that fades in and out again along a curve, in real time.
class FadingHint : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("helpText", self._helpText);
        field("showCurve", self._showCurve);
    }

protected:
    void Wake() override;

    void Play() { _animationTimer = 0; }
    void Dismiss() { _animationTimer = kLongOver; }

    Ref<Label> _helpText;

private:
    static constexpr float kLongOver = 100;

    void Update() override;

    Curve _showCurve;
    Ref<CanvasGroup> _textCanvasGroup;
    float _animationTimer = kLongOver;
};

}  // namespace ironwake
