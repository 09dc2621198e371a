/*
 * Finds the owning ship on its own object when it wakes, and clears the focus on request, leaving
 * the owner and the last distance as they were.
 */
#include "battle/player/focus_controller.h"

#include "battle/ships/ship_controller.h"
#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(FocusController);

void FocusController::Wake() {
    SingletonBehaviour::Wake();
    Owner = GetComponent<ShipController>();
}

void FocusController::ResetFocus() {
    FocusedShip = nullptr;
    MaxValueShip = nullptr;
    FocusedShipReachable = false;
    FocusedShipVisible = false;
}

}  // namespace ironwake
