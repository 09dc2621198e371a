/*
 * Feeds the autopilot with positions from a closed loop of waypoints. Each send runs as a routine
 * that waits until both the destination point and the player's autopilot exist, so the callers
 * need not know whether the ship is ready. Waking subscribes to ship changes, which lead to a
 * fresh send one frame later.
 */
#include "battle/flow/map_manager.h"

#include "battle/ai/auto_pilot_controller.h"
#include "engine/assets/component_type.h"
#include "shared_logic/modules/ships_store_module.h"

namespace ironwake {
namespace {

bool CanSteer() {
    return AutoPilotDestinationPoint::Instance() && AutoPilotController::OfPlayer();
}

}  // namespace

REGISTER_COMPONENT(MapManager);

void MapManager::Wake() {
    SingletonBehaviour::Wake();
    WhileAlive(_shipsStoreModule->OnShipEquipped, &MapManager::OnShipChanged);
}

void MapManager::Move() {
    StartRoutine(SetAutopilotPoint());
}

void MapManager::Stop() {
    if (CanSteer()) AutoPilotDestinationPoint::Instance()->SetPosition(std::nullopt);
}

void MapManager::SetNextDestination() {
    StartRoutine(SetPositionDestinationPoint());
}

Routine MapManager::SetAutopilotPoint() {
    // Without waypoints there is nothing to wait for, and the index below would read past the end.
    if (_mapPoints.empty()) co_return;
    co_await Until(CanSteer);
    AutoPilotDestinationPoint::Instance()->SetPosition(_mapPoints[_pointIndex]->Position());
}

Routine MapManager::SetPositionDestinationPoint() {
    co_await SetAutopilotPoint();
    // Moves on only after the send has gone out. With three waypoints the index runs 0, 1, 2, 0;
    // with none it stays at 0.
    if (++_pointIndex >= _mapPoints.size()) _pointIndex = 0;
}

void MapManager::OnShipChanged() {
    StartRoutine(GuideNewShip());
}

// The old ship and its autopilot may still be there in the frame of the change.
Routine MapManager::GuideNewShip() {
    co_await NextFrame();
    co_await SetAutopilotPoint();
}

}  // namespace ironwake
