/*
 * Sets the text's opacity from a curve each frame, by a timer that Play restarts and that stops
 * advancing once the curve has ended.
 */
#include "ui/hud/fading_hint.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/time.h"

namespace ironwake {

void FadingHint::Wake() {
    _textCanvasGroup = &CanvasGroup::Of(_helpText->Object());
    _textCanvasGroup->Alpha = 0;
}

void FadingHint::Update() {
    _textCanvasGroup->Alpha = _showCurve.Evaluate(_animationTimer);
    if (_animationTimer < _showCurve.Duration()) _animationTimer += Time::UnscaledDelta();
}

}  // namespace ironwake
