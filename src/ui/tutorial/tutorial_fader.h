#pragma once

#include "engine/math/curve.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "ui/tutorial/tutorial_step.h"

namespace ironwake {

class CanvasGroup;
class Label;
class RectTransform;
class UIManager;

// The tutorial's overlay: a veil over everything but one button, and a hint beside that. The highlight glides from
// button to button, and pulses. It all runs in real time, as the battle stands still beneath.
class TutorialFader final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("mask", self._mask);
        field("maskScaleCurve", self._maskScaleCurve);
        field("maskScalePeriod", self._maskScalePeriod);
        field("touchHole", self._touchHole);
        field("faderCG", self._faderCG);
        field("info", self._info);
        field("infoRect", self._infoRect);
        field("fadeCurve", self._fadeCurve);
        field("animationSpeed", self._animationSpeed);
    }

    void Activate(std::shared_ptr<TutorialStepData> step);

    // Fades out, and then hides the screen.
    Routine Hide();

    // The button that the player is asked to press; none between steps.
    Ref<Button> Target() const;

private:
    void Update() override;

    Routine Show();
    Routine Fade(float from, float to);
    void FollowButton();
    void UpdateInfoPosition();

    Ref<RectTransform> _mask;
    Curve _maskScaleCurve;
    float _maskScalePeriod = 10;
    // Lies exactly over the button: the highlight is wider, and must not offer its neighbours.
    Ref<RectTransform> _touchHole;
    Ref<CanvasGroup> _faderCG;
    Ref<Label> _info;
    Ref<RectTransform> _infoRect;
    Curve _fadeCurve;
    float _animationSpeed = 1;
    Injected<UIManager> _uiManager;

    std::shared_ptr<TutorialStepData> _step;
    // Where the button was last seen, in canvas units from the middle of the screen.
    Rect _buttonRect;
};

}  // namespace ironwake
