/*
 * Fills a ship's shared model from the components on its object and measures the collision hull,
 * taking z as length, x as width and y as height.
 */
#include "battle/ships/ship_model.h"

#include "battle/ships/buoyancy_controller.h"
#include "battle/ships/ship_movement.h"
#include "engine/physics/physics.h"

namespace ironwake {

void ShipModel::Build(std::string modelId, SceneObject& shipTransform, Guid uniqueId) {
    ModelId = std::move(modelId);
    Transform = shipTransform;
    PlayerId = uniqueId;
    Rigidbody = shipTransform.GetComponent<RigidBody>();
    MovementController = shipTransform.GetComponent<ShipMovement>();
    BuoyancyController = shipTransform.GetComponentInChildren<ironwake::BuoyancyController>();

    // The template must carry a MeshCollider, as all the sizes come from it.
    const Bounds hull = shipTransform.GetComponentInChildren<MeshCollider>()->LocalBounds();
    ShipCenter = hull.Center();
    ShipLength = hull.Size().z;
    ShipWidth = hull.Size().x;
    ShipHeight = hull.Size().y;
}

}  // namespace ironwake
