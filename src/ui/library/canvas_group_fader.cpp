/*
 * Moves a canvas group's alpha towards a target of 0 or 1. SetActive sets the target and Update
 * walks there, whereas SetActiveNow jumps. Update deactivates the object once both alpha and
 * target are 0.
 */
#include "ui/library/canvas_group_fader.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/time.h"

namespace ironwake {

REGISTER_COMPONENT(CanvasGroupFader);

void CanvasGroupFader::SetActive(bool active) {
    SetTarget(active);
    // An object that is already active keeps its alpha, so a fade that is turned round continues
    // from where it was.
    if (!active || Object().IsActiveSelf()) return;
    SetCurrentAlpha(0);
    SetPopupBackgroundState(true);
}

void CanvasGroupFader::SetActiveNow(bool active) {
    SetTarget(active);
    SetCurrentAlpha(_targetAlpha);
}

float CanvasGroupFader::CurrentAlpha() const {
    return _canvasGroup->Alpha;
}

void CanvasGroupFader::SetCurrentAlpha(float alpha) {
    _canvasGroup->Alpha = alpha;
}

void CanvasGroupFader::Update() {
    if (CurrentAlpha() == 0 && _targetAlpha == 0) SetPopupBackgroundState(false);

    const float delta = _useUnscaledDeltaTime ? Time::UnscaledDelta() : Time::Delta();
    // With a smooth time of 2, a frame of 0.1 seconds moves the alpha by 0.05. A time of 0
    // finishes in one step.
    SetCurrentAlpha(MoveTowards(CurrentAlpha(), _targetAlpha, _smoothTime > 0 ? delta / _smoothTime : 1));
}

// A dim that is on its way out must not swallow the player's next tap.
void CanvasGroupFader::SetTarget(bool active) {
    _targetAlpha = active ? 1 : 0;
    if (_canvasGroup) _canvasGroup->BlocksRaycasts = active;
}

}  // namespace ironwake
