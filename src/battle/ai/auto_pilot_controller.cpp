/*
 * Passes the player's waypoint to the autopilot of the player's own ship. SetPosition looks that
 * autopilot up, moves the marker and has SetDestination write the point to the blackboard; the
 * autopilot differs from other AI ships in the tree it builds.
 */
#include "battle/ai/auto_pilot_controller.h"

#include "base/log.h"
#include "battle/ai/ship_trees.h"
#include "battle/ships/ship_controller.h"
#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(AutoPilotDestinationPoint);

Ref<AutoPilotController> AutoPilotController::OfPlayer() {
    const Ref<ShipController> ship = ShipController::LocalPlayerShip;
    return ship ? ship->Model.AutoPilotController : nullptr;
}

void AutoPilotController::SetDestination(std::optional<Vec3> destination) {
    ShipBlackboard().MoveDestination = destination;
    // The ship counts as arrived within one ship's length.
    ShipBlackboard().StopDistance = Ship().Model.ShipLength;
}

std::unique_ptr<BehaviourTree> AutoPilotController::BuildBehaviourTree() {
    return AutoPilotBTBuilder::Instance().Build();
}

void AutoPilotDestinationPoint::SetPosition(std::optional<Vec3> position) {
    const Ref<AutoPilotController> autoPilot = AutoPilotController::OfPlayer();
    if (!autoPilot) return Log::Error("No init Autopilot");

    // An empty position clears the destination but leaves the marker as it is.
    if (position) {
        Object().SetPosition(*position);
        Object().SetActive(true);
    }
    autoPilot->SetDestination(position);
}

}  // namespace ironwake
