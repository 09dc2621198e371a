/*
 * Copies a source's world position or rotation, plus an offset, onto the object through the chosen
 * axes. Rotation goes through Euler angles, so that offset and axes apply per angle.
 */
#include "engine/scene/constraints.h"

#include "engine/assets/component_type.h"
#include "engine/math/rotation.h"

namespace ironwake {

REGISTER_COMPONENT(PositionConstraint);
REGISTER_COMPONENT(RotationConstraint);

void PositionConstraint::LateUpdate() {
    if (Source) Object().SetPosition(FollowedAxes.Pick(Source->Position() + Offset, Object().Position()));
}

void RotationConstraint::LateUpdate() {
    if (!Source) return;
    const Vec3 followed = ToEuler(Source->Rotation()) + Offset;
    Object().SetRotation(FromEuler(FollowedAxes.Pick(followed, ToEuler(Object().Rotation()))));
}

}  // namespace ironwake
