#pragma once

#include "engine/math/vector.h"

// A component hears of touches by implementing these. An event goes to the topmost object that catches the touch,
// or else to the nearest object above it that has an enabled handler of that kind.

namespace ironwake {

// In screen pixels.
struct PointerEvent {
    int FingerId = 0;
    Vec2 Position{0};
    // The movement during this frame.
    Vec2 Delta{0};
    Vec2 PressPosition{0};
    // Notches of the wheel.
    Vec2 ScrollDelta{0};
    bool IsDragging = false;
};

class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    // Also when a drag takes the touch away.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

class IClickHandler {
public:
    virtual ~IClickHandler() = default;
    // The touch ended on the object on which it began, and no other object took it for a drag.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace ironwake
