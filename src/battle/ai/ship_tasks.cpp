/*
 * Leaves of a behaviour tree that aim and steer one ship. They hand data to each other through the
 * blackboard: FindTargetTask stores the target, the aiming and positioning leaves read it, and
 * MoveToTask uses up the destination that a leaf or other code has set. A leaf that needs a target
 * or destination fails without one, so the order within a sequence matters.
 */
#include "battle/ai/ship_tasks.h"

#include "base/log.h"
#include "battle/ai/ai_ship_controller.h"
#include "battle/flow/map_manager.h"
#include "battle/ships/ship_controller.h"
#include "battle/ships/ship_movement.h"
#include "battle/stage/map_bounds.h"
#include "battle/weapons/weapon.h"
#include "battle/weapons/weapon_controller.h"
#include "engine/math/random.h"

namespace ironwake {
namespace {

constexpr float kUnarmedRange = 10;
constexpr float kFightingShareOfRange = 0.4f;
constexpr float kFightingPlaceRadius = 1;

TaskStatus SuccessIf(bool condition) {
    return condition ? TaskStatus::Success : TaskStatus::Failure;
}

// Only the first weapon counts, however many the ship carries.
float WeaponRange(const ShipModel& model) {
    return model.WeaponControllerList.Count() > 0 ? model.WeaponControllerList[0]->Weapon->WeaponDef.Range
                                                  : kUnarmedRange;
}

}  // namespace

void AIShipTask::Init() {
    // Casting to a reference raises std::bad_cast for a wrong executor instead of giving null, so
    // the accessors below can use the controller unchecked.
    _controller = dynamic_cast<AIShipController&>(*Tree().Executor);
}

ShipController& AIShipTask::Ship() const {
    return _controller->Ship();
}

ShipBlackboard& AIShipTask::Board() const {
    return _controller->ShipBlackboard();
}

TaskStatus FindTargetTask::Run() {
    const Ref<ShipController> target = ShipController::LocalPlayerShip;
    // This must come before the store below, which would hide the change.
    if (Board().AttackTarget != target) Board().TargetChanged = true;
    Board().AttackTarget = target;
    return target ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus AttackTargetTask::Run() {
    if (!Board().AttackTarget) return TaskStatus::Failure;
    Ship().SetAimTarget(Board().AttackTarget);
    return TaskStatus::Success;
}

TaskStatus TargetDestinationTask::Run() {
    if (!Board().AttackTarget) return TaskStatus::Failure;

    const ShipModel& model = Ship().Model;
    const MapBounds& bounds = *MapBounds::Instance();
    const Vec3 own = Ship().Object().Position();
    const Vec3 target = Board().AttackTarget->Object().Position();
    // One safe ship length along the line to the target, so both fallback places lie close to the
    // ship itself, not to the target.
    const Vec3 towardTarget = Normalized(target - own) * model.SafeShipLength();
    // A range of 30 gives a circle of radius 12; an unarmed ship uses 10 * 0.4 = 4.
    const float radius = WeaponRange(model) * kFightingShareOfRange;

    // Circle the target if that keeps the ship in the zone, else back away, else close in.
    Vec3 destination = AIController().GetNearestPositionAroundTarget(target, radius, true);
    if (!bounds.CheckPositionInBoundsPlayer(destination)) destination = own - towardTarget;
    // This tests whichever place the line above left. Closing in is the last resort and is taken
    // as it is.
    if (!bounds.CheckPositionInBoundsPlayer(destination)) destination = own + towardTarget;

    Board().MoveDestination = destination;
    Board().StopDistance = kFightingPlaceRadius;
    return TaskStatus::Success;
}

TaskStatus MoveToTask::Run() {
    // Starting from NoPath makes a missing destination end as a failure, by the same route as a
    // blocked one.
    MoveResult result = MoveResult::NoPath;
    if (const std::optional<Vec3> destination = Board().MoveDestination) {
        result = AIController().MoveToPosition(*destination, Board().StopDistance, 1);
    } else {
        AIController().MovementController().AllStop();
    }
    // The destination stays on the board while the ship is under way, so the next tick carries on
    // towards it.
    if (result == MoveResult::UnderWay) return TaskStatus::Running;

    const bool hasArrived = result == MoveResult::Reached;
    Board().MoveDestination.reset();
    Log::Debug("{}{}", Ship().Object().Name, hasArrived ? " Succses" : "Failure");
    if (const Ref<MapManager> map = MapManager::Instance(); hasArrived && map) map->SetNextDestination();
    return SuccessIf(hasArrived);
}

TaskStatus CheckDestinationTask::Run() {
    return SuccessIf(Board().MoveDestination.has_value());
}

TaskStatus SetRandomDestinationTask::Run() {
    const MapBounds::Corners zone = MapBounds::Instance()->PlayerBounds();
    // The radius of a disc around the world's origin: first corners 40 apart allow places up to 20
    // away.
    const float radius = Distance(zone[0], zone[1]) / 2;
    Board().MoveDestination = FromXZ(Random::InsideUnitCircle() * radius);
    Board().StopDistance = Ship().Model.ShipLength;
    return TaskStatus::Success;
}

}  // namespace ironwake
