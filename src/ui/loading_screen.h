#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class UIManager;

// The picture that covers the start of the game, and the pause between two generations. It fades in real time, and
// each of these calls abandons the fade before it.
class LoadingScreen final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("showCurve", self._showCurve);
        field("hideCurve", self._hideCurve);
        field("animationSpeed", self._animationSpeed);
    }

    void ShowNow();
    void HideNow();
    void AnimateShow(float delay = 0);
    void AnimateHide(float delay = 0);

private:
    Routine FadeOut(float delay);
    Routine Fade(float delay, Curve curve, float target);
    void SetOpacity(float opacity);

    // Opacity as a fade goes from 0 to 1, which takes 1 / speed seconds.
    Curve _showCurve;
    Curve _hideCurve;
    float _animationSpeed = 2;
    Injected<UIManager> _uiManager;
};

}  // namespace ironwake
