/*
 * Flies the drone without physics: each frame turns the gap to the target into two throttles, the
 * throttles into a force, and the force into velocity and position. The order in Update matters,
 * since the velocity, the lean and the exhaust all read the force that UpdateAI has just set.
 * Start must find the two nested children first, as Tilt and Turn write to them.
 */
#include "battle/drones/drone_movement_controller.h"

#include "engine/assets/component_type.h"
#include "engine/math/noise.h"
#include "engine/math/rotation.h"
#include "engine/scene/time.h"

namespace ironwake {

REGISTER_COMPONENT(DroneMovementController);

void DroneMovementController::Start() {
    _tiltRoot = Object().Child(0);
    _turnRoot = _tiltRoot->Child(0);
}

void DroneMovementController::Update() {
    UpdateAI();
    UpdateVelocity();
    Object().SetPosition(Object().Position() + Velocity * Time::Delta());
    Tilt();
    Turn();
    StretchExhaust();
}

// A drone never pushes downwards: it lets itself fall.
void DroneMovementController::UpdateAI() {
    // Aiming from the predicted point makes the drone brake early: at 4 units a second and 2 units
    // short of the target, the shortfall is already 0.
    const Vec3 shortfall = TargetMovePosition - (Object().Position() + Velocity * PredictionTime);
    // 0.7 above the predicted point gives 0.7 / 1.75 = 0.4 of the lift; a target below gives 0.
    const float lift = Clamp01(shortfall.y / MaxLiftDistance);
    const Vec3 move = ClampLength(Flat(shortfall) / MaxMoveDistance, 1);

    _liftThrottle = Lerp(_liftThrottle, lift, Time::Delta() * LiftThrottleDamping);
    _moveThrottle = Lerp(_moveThrottle, move, Time::Delta() * MoveThrottleDamping);
    _force = Object().Up() * LiftPower * _liftThrottle + _moveThrottle * MovePower;
}

void DroneMovementController::UpdateVelocity() {
    Velocity = ClampLength(Velocity + (_force - kUp * Gravity) * Time::Delta(), MaxVelocity);
}

void DroneMovementController::Tilt() {
    // With no force the weight is 0 and the result is plain up, so there is always a direction to
    // normalize.
    const Vec3 wanted = Normalized(Lerp(kUp, _force, Length(_force) / (LiftPower + MovePower)));
    const Vec3 up = SmoothDamp(_tiltRoot->Up(), wanted, _tiltVelocity, TiltAnimationSmoothing, Time::Delta());
    _tiltRoot->SetRotation(FromToRotation(kUp, up));
}

void DroneMovementController::Turn() {
    constexpr float kArrivalDistance = 3;

    const Vec3 way = Flat(TargetMovePosition - Object().Position());
    const Vec3 heading = Length(way) > kArrivalDistance ? way : Flat(TargetViewPosition - Object().Position());
    // Goes the short way round and lets the angle run past a half turn: from 170 to a heading of
    // -170 the difference is 20, so 190 is wanted.
    const float wanted = _angle + DeltaAngle(_angle, SignedAngle(kForward, heading, kUp));
    _angle = SmoothDamp(_angle, wanted, _angleVelocity, TurnAnimationSmoothing, Time::Delta());
    _turnRoot->SetLocalRotation(FromEuler(0, _angle, 0));
}

void DroneMovementController::StretchExhaust() {
    constexpr double kFlickerRate = 15;
    constexpr float kFlickerForce = 5;

    if (!ThrustView) return;
    const float flicker = kFlickerForce * PerlinNoise(0, static_cast<float>(Time::Now() * kFlickerRate));
    ThrustView->SetLocalScale({1, ThrustMult * (Length(_force) + flicker), 1});
}

}  // namespace ironwake
