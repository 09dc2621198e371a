/*
 * Drives a ship by a throttle and a rudder order, each kept between -1 and 1 and held until
 * changed. Each physics step first brings a stray ship back to the map's edge, then swings the
 * blade towards its ordered angle, pushes at the engine pivot and twists the hull. Last, it rights
 * a ship that has lain upside down too long.
 */
#include "battle/ships/ship_movement.h"

#include <algorithm>
#include <array>

#include "battle/ships/buoyancy_controller.h"
#include "battle/ships/ship_controller.h"
#include "battle/stage/map_bounds.h"
#include "engine/assets/component_type.h"
#include "engine/math/rotation.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "foundation/math/geometry.h"

namespace ironwake {
namespace {

// A rudder needs way on the ship, so one that is only told to turn gets going by itself.
constexpr float kSteerageSpeed = 1;
constexpr float kSteerageThrottle = 0.5f;

}  // namespace

REGISTER_COMPONENT(ShipMovement);

void ShipMovement::Wake() {
    _rigidbody = GetComponent<RigidBody>();
    _shipController = GetComponent<ShipController>();
}

void ShipMovement::SetThrottle(float throttle) {
    // A dead ship keeps its last orders, and PhysicsStep cuts its power instead.
    if (!_shipController->IsDead()) Throttle = Clamp(throttle, -1, 1);
}

void ShipMovement::AllStop() {
    SetThrottle(0);
    SetRudder(0);
}

void ShipMovement::SetRudder(float rudder) {
    if (!_shipController->IsDead()) Rudder = Clamp(rudder, -1, 1);
}

void ShipMovement::SetSpeed() {
    MaxVelocity = maxSpeed * SPEED_BUFF_VELOSITY_MLTPLR;
    // With a MaxVelocity of 10 and a damping of 3 the power is 30, which balances a drag of 3 per
    // unit of speed just at 10. Damping is sampled now and needs the BuoyancyController that the
    // model's Build looks up.
    EnginePower = MaxVelocity * GetDamping();
}

Vec3 ShipMovement::GetVelocity() const {
    return _rigidbody->Velocity;
}

float ShipMovement::GetDamping() const {
    const BuoyancyController& buoyancy = *_shipController->Model.BuoyancyController;
    return buoyancy.GetAverageDragMultiplier() * buoyancy.ForwardDrag * buoyancy.DampingAfloat();
}

void ShipMovement::PhysicsStep() {
    const Vec2 position = ToXZ(Object().Position());
    const Ref<MapBounds> bounds = MapBounds::Instance();
    if (bounds && !bounds->CheckPositionInBounds(position)) CollisionToBorder(*bounds, position);

    // Without power there is no thrust or torque, but the steering force still acts while the
    // wreck has way on.
    const float power = _shipController->IsDead() ? 0 : EnginePower;
    SwingRudder();
    _rigidbody->AddForceAtPosition(Thrust(power) + SteeringForce(), _shipController->Model.EnginePivot->Position());
    // The twist grows with speed up to 1 and then levels off. Going astern reverses it.
    _rigidbody->AddRelativeTorque(kUp * (RudderPosition() * power * Clamp(Speed(), -1, 1) * TURN_POWER_COEFF));

    if (Throttle == 0 && Rudder != 0 && Length(GetVelocity()) < kSteerageSpeed) Throttle = kSteerageThrottle;
    RecoverFromCapsize();
}

// Puts the ship on the line through the two nearest corners.
void ShipMovement::CollisionToBorder(const MapBounds& bounds, Vec2 position) {
    const MapBounds::Corners2d& corners = bounds.Bounds2d();
    std::array<DistanceToBound, MapBounds::kCornerCount> distances;
    for (int i = 0; i < MapBounds::kCornerCount; ++i) distances[i] = {i, Distance(position, corners[i])};
    std::sort(distances.begin(), distances.end());

    const Vec2 nearest = corners[distances[0].Index];
    const Vec2 along = Normalized(nearest - corners[distances[1].Index]);
    // With nearest corners (0, 0) and (10, 0) and the ship at (3, -2), along is (-1, 0), the dot
    // product is -3 and the ship lands on (3, 0).
    Object().SetPosition(FromXZ(nearest + along * Dot(along, position - nearest)));
}

// The blade swings twice as fast while it is on the wrong side.
void ShipMovement::SwingRudder() {
    const float target = Rudder * -MAX_RUDER_ANGLE;
    // The clamped angles differ by 2 only if both are at least 1 off centre on opposite sides: 5
    // and -20 become 1 and -1. A target of 0 never counts as a change of side.
    const bool changesSides = std::abs(Clamp(_currentRudderAngle, -1, 1) - Clamp(target, -1, 1)) == 2;
    const float swing = Time::kPhysicsStep * RudderAngleSpeed * (changesSides ? 2 : 1);
    _currentRudderAngle = MoveTowards(_currentRudderAngle, target, swing);
}

// The part of the blade's direction that lies across the ship's motion.
Vec3 ShipMovement::SteeringForce() const {
    const Vec3 blade = AngleAxis(_currentRudderAngle, Object().Up()) * Object().Forward();
    const Vec3 motion = Normalized(GetVelocity());
    const float alignment = Dot(motion, blade);
    // The force grows with the square of the speed and vanishes when the blade lies along the
    // motion. The sign turns it round when the ship moves astern.
    return (blade - motion * alignment) * (SqrLength(GetVelocity()) * SteerSurface * Sign(alignment));
}

Vec3 ShipMovement::Thrust(float power) const {
    float thrust = Throttle * power;
    if (Throttle < 0) thrust *= REVERSE_COEFF;
    // Both factors can apply: a throttle of -0.5 while still moving ahead is scaled by
    // REVERSE_COEFF and BREAKING_COEFF together.
    if (Throttle * Speed() < 0) thrust *= BREAKING_COEFF;
    return Object().Forward() * thrust;
}

void ShipMovement::RecoverFromCapsize() {
    const bool isCapsized = Object().Up().y < 0 && !_shipController->IsDead();
    // One upright step resets the clock, so only an unbroken spell upside down counts.
    _flippedTime = isCapsized ? _flippedTime + Time::kPhysicsStep : 0;
    if (_flippedTime < MAX_FLIPPED_TIME) return;

    // Keeps the heading and drops pitch and roll.
    Object().SetRotation(YawOnly(Object().Rotation()));
    _flippedTime = 0;
}

}  // namespace ironwake
