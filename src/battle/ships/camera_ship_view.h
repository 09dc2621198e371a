#pragma once

#include "engine/scene/component.h"

namespace ironwake {

// The places on a ship where the camera can stand. The first is the gunner's.
class CameraShipView final : public Component {
public:
    std::vector<Ref<SceneObject>> CameraPoints;

    static void Fields(auto& self, auto&& field) { field("cameraPoints", self.CameraPoints); }
};

}  // namespace ironwake
