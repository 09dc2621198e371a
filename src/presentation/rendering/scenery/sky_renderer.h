#pragma once

#include <memory>

#include "engine/render/cameras/command_buffer.h"
#include "engine/scene/component.h"

namespace ironwake {

class Camera;

// Has its camera draw a sky dome around itself, behind everything else.
class SkyRenderer final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("mesh", self.SkyboxMesh);
        field("material", self.SkyboxMaterial);
    }

    std::shared_ptr<Mesh> SkyboxMesh;
    std::shared_ptr<Material> SkyboxMaterial;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPreRender();

    Ref<Camera> _Camera;
    std::shared_ptr<CommandBuffer> _CommandBuffer;
};

}  // namespace ironwake
