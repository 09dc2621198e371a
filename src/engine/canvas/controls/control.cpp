/*
 * Tints and sinks a control by its state, and lets a click through only while the control is
 * usable.
 */
#include "engine/canvas/controls/control.h"

#include "engine/canvas/canvas_group.h"

namespace ironwake {

namespace {

constexpr Color kPressedTint{0.8f, 0.8f, 0.8f, 1};
constexpr float kPressDepth = 3;

}  // namespace

bool Control::IsUsable() const {
    return Interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Object());
}

void Control::Modify(WidgetState& state) const {
    if (!Interactable) {
        state.Tint = state.Tint * _disabledTint;
    } else if (_isPressed && _showsPress) {
        state.Tint = state.Tint * kPressedTint;
        // At a canvas scale of 1.5 this is 4.5, rounded to 5 whole pixels.
        state.Nudge.y -= std::round(kPressDepth * state.CanvasScale);
    }
}

void Control::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) Activate();
}

void Control::OnDisable() {
    Widget::OnDisable();
    // A disabled component gets no OnPointerUp, so the press must be forgotten here.
    _isPressed = false;
}

}  // namespace ironwake
