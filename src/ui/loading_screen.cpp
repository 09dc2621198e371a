/*
 * Fades the loading screen through the alpha of its canvas group. Every public call first stops
 * the running routines, since two fades would both write the alpha, and an abandoned `FadeOut`
 * would still hide a screen that has been shown again.
 */
#include "ui/loading_screen.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/time.h"
#include "ui/ui_manager.h"

namespace ironwake {

REGISTER_COMPONENT(LoadingScreen);

void LoadingScreen::ShowNow() {
    StopAllRoutines();
    SetOpacity(1);
}

void LoadingScreen::HideNow() {
    StopAllRoutines();
    SetOpacity(0);
    _uiManager->Hide(Object());
}

void LoadingScreen::AnimateShow(float delay) {
    StopAllRoutines();
    StartRoutine(Fade(delay, _showCurve, 1));
}

void LoadingScreen::AnimateHide(float delay) {
    StopAllRoutines();
    StartRoutine(FadeOut(delay));
}

Routine LoadingScreen::FadeOut(float delay) {
    co_await Fade(delay, _hideCurve, 0);
    _uiManager->Hide(Object());
}

Routine LoadingScreen::Fade(float delay, Curve curve, float target) {
    if (delay > 0) co_await RealSeconds(delay);
    // At speed 2 and 60 frames a second each step adds about 0.033, so the fade takes half a
    // second.
    for (float progress = 0; progress < 1; progress += Time::UnscaledDelta() * _animationSpeed) {
        SetOpacity(curve.Evaluate(progress));
        co_await NextFrame();
    }
    // The loop ends without evaluating the curve at 1, so the end value is set outright.
    SetOpacity(target);
}

void LoadingScreen::SetOpacity(float opacity) {
    CanvasGroup::Of(Object()).Alpha = opacity;
}

}  // namespace ironwake
