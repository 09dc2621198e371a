/*
 * Runs a drone's visit to a ship as routines that share one point to fly to and one to look at,
 * both in the ship's space. HealTask picks the points and fires the laser, FollowTargetTask passes
 * them on in world space each frame, and PlayTask waits for the healing to end, then brings the
 * drone down. `HealEffect` sets the target before it plays the drone, because PlayTask tests it at
 * once and would otherwise go straight to the landing.
 */
#include "presentation/effects/drones/heal_drone_effect.h"

#include "base/log.h"
#include "battle/damage/rails.h"
#include "battle/drones/drone_movement_controller.h"
#include "battle/ships/ship_controller.h"
#include "engine/assets/component_type.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "presentation/effects/drones/drone_laser_effect.h"

namespace ironwake {

REGISTER_COMPONENT(HealDroneEffect);
REGISTER_COMPONENT(HealEffect);

void HealDroneEffect::Wake() {
    _vfxDrone = GetComponent<DroneMovementController>();
}

Routine HealDroneEffect::PlayTask() {
    constexpr float kRestSeconds = 1;

    RoutineHandle healTask = StartRoutine(HealTask());
    StartRoutine(FollowTargetTask());
    while (TargetNeedsHealing()) co_await NextFrame();

    // HealTask has to end first, or it would overwrite the landing point with a new random one. A
    // beam may be under way at this moment, so the laser is stopped here as well.
    healTask.Stop();
    StopLaser();
    // The landing point is relative to the ship. If the ship is gone, SetDronePositions does
    // nothing and the drone makes for the last point it was given.
    _targetMovePos = kUp;
    _targetViewPos = kForward;
    SetDronePositions();
    while (!CheckDroneInPosition()) co_await NextFrame();
    co_await Seconds(kRestSeconds);
    Release();
}

Routine HealDroneEffect::HealTask() {
    while (Target && Target->AimRail) {
        _targetMovePos = GetRandomOffset();
        _targetViewPos = GetLookPos(_targetMovePos);
        SetDronePositions();
        while (!CheckDroneInPosition()) co_await NextFrame();
        co_await Beam();
    }
    Log::Error("Target is null");
}

Routine HealDroneEffect::Beam() {
    _currentLaser = GetEffect<HealLaserEffect>("HealLaserEffect");
    UpdateLaser();
    _currentLaser->Play();

    float timeLeft = Random::Range(1.0f, 2.0f);
    while (timeLeft > 0) {
        UpdateLaser();
        timeLeft -= Time::Delta();
        co_await NextFrame();
    }
    StopLaser();
}

// The points stay fixed in the ship's space while the ship moves, so their world positions must be
// worked out anew each frame.
Routine HealDroneEffect::FollowTargetTask() {
    for (;;) {
        co_await NextFrame();
        SetDronePositions();
    }
}

bool HealDroneEffect::TargetNeedsHealing() const {
    return Target && !Target->IsDead() && Target->Health < Target->GetMaxHealth();
}

Vec3 HealDroneEffect::GetRandomOffset() const {
    constexpr float kHeight = 3;

    const ShipModel& ship = Target->Model;
    // Flattened to x and z, a unit vector is 0 to 1 long, so a ship of length 100 spreads the
    // points up to 50 units out, before the width is added to x and z alike.
    return FromXZ(ToXZ(Random::OnUnitSphere()) * (ship.ShipLength / 2) + ship.ShipWidth, kHeight);
}

Vec3 HealDroneEffect::GetLookPos(Vec3 offset) const {
    // Turned back into the ship's space, because SetDronePositions applies the same transform to
    // this point as to the other.
    return Target->Object().InverseTransformPoint(Target->AimRail->Project(-Normalized(offset)));
}

void HealDroneEffect::SetDronePositions() {
    if (!Target) return;
    _vfxDrone->TargetMovePosition = Target->Object().TransformPoint(_targetMovePos);
    _vfxDrone->TargetViewPosition = Target->Object().TransformPoint(_targetViewPos);
}

bool HealDroneEffect::CheckDroneInPosition() const {
    constexpr float kVerticalSlack = 1;
    constexpr float kHorizontalSlack = 2;

    const Vec3 offset = Object().Position() - _vfxDrone->TargetMovePosition;
    // Height and distance are tested apart: an offset of (1, 0.5, 1) passes, being about 1.4
    // across, but (0, 1, 0) does not.
    return std::abs(offset.y) < kVerticalSlack && Length(Flat(offset)) < kHorizontalSlack;
}

void HealDroneEffect::UpdateLaser() {
    if (!Target) return;
    const Vec3 source = LaserSource->Position();
    _currentLaser->Aim(source, Target->AimRail->Project(Normalized(Target->Object().Position() - source)));
}

void HealDroneEffect::StopLaser() {
    // The field is emptied before the call, so a later StopLaser, such as the one in OnDisable,
    // finds nothing and the laser is stopped once.
    if (const Ref<HealLaserEffect> laser = std::exchange(_currentLaser, {})) laser->Stop();
}

Routine HealEffect::PlayTask() {
    constexpr float kSeconds = 0.5f;

    const auto drone = GetEffect<HealDroneEffect>("HealDroneEffect");
    drone->Object().SetPosition(Object().Position());
    drone->Target = Target;
    drone->Play();
    // The drone plays on as an effect of its own; this one does not wait for it.
    co_await Seconds(kSeconds);
    Release();
}

}  // namespace ironwake
