/*
 * Turns the scroll wheel and the two-finger pinch into steps of scale. Both give a signed amount
 * and a screen point, which ZoomAtScreenPoint converts to the rectangle's own coordinates for
 * Zoom. Zoom uses only the sign of the amount.
 */
#include "ui/widgets/ui_change_zoom.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"

namespace ironwake {

REGISTER_COMPONENT(UIChangeZoom);

namespace {

// Rounding in the sum of the steps must not allow one beyond a limit.
constexpr float kTolerance = 1e-4f;

}  // namespace

void UIChangeZoom::Zoom(float delta, Vec2 localPoint) {
    // A delta of zero fits neither case, so fingers held still change nothing.
    const bool zoomsIn = delta > 0 && _scale < _maximumScale - kTolerance;
    const bool zoomsOut = delta < 0 && _scale > _minimumScale + kTolerance;
    if (!zoomsIn && !zoomsOut) return;

    const float step = zoomsIn ? _scaleIncrement : -_scaleIncrement;
    SetScale(_scale + step);
    RectTransform& rect = RectTransform::Of(Object());
    // A step scales the point away from the pivot by localPoint * step, and this takes it back:
    // for x = 100 and a step of 0.05 the rectangle moves 5 to the left.
    rect.SetAnchoredPosition(rect.AnchoredPosition() - localPoint * step);
}

void UIChangeZoom::OnScroll(const PointerEvent& event) {
    ZoomAtScreenPoint(event.ScrollDelta.y, event.Position);
}

void UIChangeZoom::Update() {
    if (Input::TouchCount() < 2) return;

    const Touch& first = Input::Touches()[0];
    const Touch& second = Input::Touches()[1];
    // Each position less its own movement is where that finger was before, so a gap that grows
    // from 200 to 230 gives 30 and zooms in.
    const float before = Distance(first.Position - first.DeltaPosition, second.Position - second.DeltaPosition);
    ZoomAtScreenPoint(Distance(first.Position, second.Position) - before, (first.Position + second.Position) / 2.0f);
}

void UIChangeZoom::ZoomAtScreenPoint(float delta, Vec2 point) {
    Zoom(delta, RectTransform::Of(Object()).ScreenToLocal(point));
}

void UIChangeZoom::SetScale(float scale) {
    _scale = scale;
    Object().SetLocalScale({scale, scale, 1});
}

}  // namespace ironwake
