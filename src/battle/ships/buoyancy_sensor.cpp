/*
 * Measures how deep one probe sits in a sea whose surface is the plane y = 0, and turns the hull's
 * motion at that point into drag weighted by direction.
 */
#include "battle/ships/buoyancy_sensor.h"

#include "battle/ships/buoyancy_controller.h"
#include "engine/assets/component_type.h"
#include "engine/physics/rigid_body.h"

namespace ironwake {

REGISTER_COMPONENT(BuoyancySensor);

void BuoyancySensor::RefreshSubmersion() {
    const float lowerPoint = Position().y - Height / 2;
    // With a Height of 2 and the centre at y = 0.5, the lower end is at -0.5 and the rate is 0.25.
    SubmersionRate = Clamp01(-lowerPoint / Height);
    _submersionOffset = -Object().Up() * ((SubmersionRate - 0.5f) * Height);
}

void BuoyancySensor::RefreshDrag(const RigidBody& rb, Vec3 forward, Vec3 right, Vec3 up) {
    const Vec3 speed = rb.GetPointVelocity(Position());
    const Vec3 along = forward * (Dot(speed, forward) * Owner->ForwardDrag);
    const Vec3 across = right * (Dot(speed, right) * Owner->HorizontalDrag);
    const Vec3 vertical = up * (Dot(speed, up) * Owner->VerticalDrag);
    Drag = (along + across + vertical) * GetDragMultiplier();
}

}  // namespace ironwake
