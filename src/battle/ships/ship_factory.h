#pragma once

#include <functional>
#include <memory>

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "foundation/core/collections/observed_list.h"

namespace ironwake {

class Damagable;
class ShipController;
struct EnemyState;

// Launches ships: it makes one from its template, and gives it what makes it the player's or an enemy.
namespace ShipFactory {

// Makes `ShipController::LocalPlayerShip`, and the camera and the autopilot's destination unless they exist.
Routine SpawnPlayerShip();

// Reserves a spawn point, waits `delay` seconds, launches the enemy and frees the point a second later.
// The list must outlive the routine.
Routine SpawnBotShip(std::shared_ptr<EnemyState> shipState, ObservedList<Ref<Damagable>>& damageableList,
                     std::function<void(Ref<Damagable>)> onDestroyAction, float delay);

// Both put the camera on the ship's first camera point.
void SpawnPlayerCamera(ShipController& shipController);
void ConnectCamera(ShipController& shipController, SceneObject& camera);

}  // namespace ShipFactory

}  // namespace ironwake
