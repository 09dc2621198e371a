/*
 * Chooses where a drone should hover and what it should look at, around the target ship or else
 * its owner. The patrol task asks IsDroneInPosition and GetPatrolWaitTime, and calls
 * UpdateTargetPosition for each new station.
 */
#include "battle/drones/tactic_base.h"

#include "battle/drones/drone_controller.h"
#include "battle/drones/drone_movement_controller.h"
#include "battle/ships/ship_controller.h"
#include "engine/math/random.h"

namespace ironwake {

TacticBase::TacticBase(Ref<ShipController> owner, DroneController& droneController)
    : _owner(owner), _moveController(droneController.GetComponent<DroneMovementController>()) {
    droneController.Object().SetPosition(owner->Object().Position() + GetRandomOffset(*owner));
}

void TacticBase::SetTarget(Ref<ShipController> target) {
    _moveTarget = target;
    UpdateTargetPosition();
}

bool TacticBase::IsDroneInPosition() const {
    // Measured against the flight model's own target, so a newly chosen point counts only once it
    // has been handed over. An offset of (1, 0.5, 1) is close enough, at 1.41 across; a height
    // difference of 1 is not.
    const Vec3 way = _moveController->TargetMovePosition - _moveController->Object().Position();
    return std::abs(way.y) < 1 && Length(Flat(way)) < 2;
}

float TacticBase::GetPatrolWaitTime() const {
    return Random::Range(2.0f, 5.0f);
}

void TacticBase::UpdateTargetPosition() {
    // A missing or dead target falls back to the owner, which must therefore still exist.
    const ShipController& ship = _moveTarget && !_moveTarget->IsDead() ? *_moveTarget : *_owner;
    TargetViewPoisition = ship.Object().Position();
    TargetMovePosition = TargetViewPoisition + GetRandomOffset(ship);
}

Vec3 TacticBase::GetRandomOffset(const ShipController& target) {
    constexpr float kHeight = 3;
    // The height is replaced last, so the random direction matters only on the horizontal plane.
    return WithY(Random::OnUnitSphere() * (target.Model.ShipLength / 2) + target.Model.ShipWidth, kHeight);
}

}  // namespace ironwake
