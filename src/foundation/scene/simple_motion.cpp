/*
 * Three independent motions: following another object, sliding once by an offset, and spinning.
 */
#include "foundation/scene/simple_motion.h"

#include "engine/assets/component_type.h"
#include "engine/math/rotation.h"
#include "engine/scene/time.h"

namespace ironwake {

REGISTER_COMPONENT(LinkTransform);
REGISTER_COMPONENT(SimpleMoveTransform);
REGISTER_COMPONENT(SimpleRotateTransform);

void LinkTransform::SetTarget(Ref<SceneObject> target) {
    _target = target;
    Follow();
}

void LinkTransform::Follow() {
    if (!_target) return;
    Object().SetPosition(_target->Position() + Offset);
    if (IsInheritRotation) Object().SetRotation(_target->Rotation());
}

void SimpleMoveTransform::Reset() {
    // Only the first call records the origin, so a reset in mid-slide returns to the true start.
    if (!_originalPosition) _originalPosition = Object().LocalPosition();
    Object().SetLocalPosition(*_originalPosition);
    _target = *_originalPosition + Offset;
    _time = 0;
}

void SimpleMoveTransform::Update() {
    if (_time > MoveTime) return;
    _time += Time::Delta();
    // With a MoveTime of 2, a _time of 0.5 is a quarter of the way. From MoveTime on the exact
    // target is set, so nothing overshoots and a MoveTime of 0 is never divided by.
    Object().SetLocalPosition(_time < MoveTime ? Lerp(_originalPosition.value(), _target, _time / MoveTime) : _target);
}

void SimpleRotateTransform::Update() {
    // Multiplying on the right turns about the object's own axes; normalizing keeps rounding
    // errors from piling up.
    Object().SetLocalRotation(Normalized(Object().LocalRotation() * FromEuler(Speed * Time::Delta())));
}

}  // namespace ironwake
