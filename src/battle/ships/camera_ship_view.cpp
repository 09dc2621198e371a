/*
 * Registers the component that holds a ship's camera points.
 */
#include "battle/ships/camera_ship_view.h"

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(CameraShipView);

}  // namespace ironwake
