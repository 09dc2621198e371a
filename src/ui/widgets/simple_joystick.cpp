/*
 * Turns the touch of one finger into a stick value. Init notes where the pad rests and lets Update
 * work, which sends each touch by its phase to the begin, drag or end step. These share _fingerId:
 * the finger that takes hold keeps the stick until it lifts, and the others are ignored.
 */
#include "ui/widgets/simple_joystick.h"

#include "engine/assets/component_type.h"
#include "engine/input/input.h"

namespace ironwake {

REGISTER_COMPONENT(SimpleJoystick);

void SimpleJoystick::Init() {
    _initJoystickPos = _joystickBase->AnchoredPosition();
    _inited = true;
}

void SimpleJoystick::Reset() {
    if (_fingerId) ProcessTouchEnd(*_fingerId);
}

void SimpleJoystick::Update() {
    if (!_inited) return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began) {
            ProcessTouchBegan(touch.Position, touch.FingerId);
        } else if (touch.HasLifted()) {
            ProcessTouchEnd(touch.FingerId);
        } else {
            ProcessDrag(touch.Position, touch.FingerId);
        }
    }
}

void SimpleJoystick::ProcessTouchBegan(Vec2 position, int finger) {
    if (_fingerId || !_rectTransform->ContainsScreenPoint(position)) return;
    if (!_holdInitPos) _joystickBase->Object().SetPosition(Vec3(position, 0));
    _fingerId = finger;
}

void SimpleJoystick::ProcessDrag(Vec2 position, int finger) {
    // An empty _fingerId equals no number, so this also drops drags while nothing holds the stick.
    if (finger != _fingerId) return;

    Vec2 deflection = _joystickBase->ScreenToLocal(position);
    if (_xAxisLocked) deflection.x = 0;
    if (_yAxisLocked) deflection.y = 0;
    // With a centred pivot, a pad 200 wide has Min.x = -100, so the length becomes 100; for a knob
    // 80 wide the clamp below cuts it to 60, which is raised as 1.
    if (_initMaxValue) deflection = Normalized(deflection) * -_joystickBase->LocalRect().Min.x;
    deflection = ClampLength(deflection, MaxMagnitude().x);

    _joystickPoint->SetAnchoredPosition(deflection);
    JoystickValueEvt.Raise(deflection / MaxMagnitude());
}

void SimpleJoystick::ProcessTouchEnd(int finger) {
    if (finger != _fingerId) return;

    _joystickPoint->SetAnchoredPosition(Vec2(0));
    // Cleared before the event, so that a listener that calls Reset finds no finger and does not
    // come back here.
    _fingerId.reset();
    JoystickValueEvt.Raise(Vec2(0));
    if (!_holdInitPos) _joystickBase->SetAnchoredPosition(_initJoystickPos);
}

Vec2 SimpleJoystick::MaxMagnitude() const {
    return (_joystickBase->Size() - _joystickPoint->Size()) / 2.0f;
}

}  // namespace ironwake
