#pragma once

#include <optional>

#include "engine/canvas/rect_transform.h"

namespace ironwake {

// A stick on the screen: a pad that comes to the finger, and a knob that follows the finger within the pad.
class SimpleJoystick final : public Component {
public:
    // The knob's deflection, from -1 to 1 along each axis.
    Event<Vec2> JoystickValueEvt;

    static void Fields(auto& self, auto&& field) {
        field("joystickBase", self._joystickBase);
        field("joystickPoint", self._joystickPoint);
        field("rectTransform", self._rectTransform);
        field("initMaxValue", self._initMaxValue);
        field("holdInitPos", self._holdInitPos);
        field("xAxisLocked", self._xAxisLocked);
        field("yAxisLocked", self._yAxisLocked);
    }

    // Until this is called it ignores touches.
    void Init();

    // Lets go of the finger.
    void Reset();

private:
    void Update() override;
    void ProcessTouchBegan(Vec2 position, int finger);
    void ProcessDrag(Vec2 position, int finger);
    void ProcessTouchEnd(int finger);
    Vec2 MaxMagnitude() const;

    // The pad, the knob, and the area in which a touch takes hold.
    Ref<RectTransform> _joystickBase;
    Ref<RectTransform> _joystickPoint;
    Ref<RectTransform> _rectTransform;
    // Any deflection is a full one.
    bool _initMaxValue = false;
    bool _holdInitPos = false;
    bool _xAxisLocked = false;
    bool _yAxisLocked = false;

    std::optional<int> _fingerId;
    Vec2 _initJoystickPos{0};
    bool _inited = false;
};

}  // namespace ironwake
