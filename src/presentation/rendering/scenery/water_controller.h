#pragma once

#include <memory>
#include <string_view>

#include "engine/math/color.h"
#include "foundation/runtime/singleton_behaviour.h"

namespace ironwake {

class Material;
class Mesh;
class MeshRenderer;

// The visible sea: a disc out to the horizon that stays centred on the player's ship. At the high graphics level it
// is finely meshed, heaves with the swell and mirrors the world; at the low one it is flat and plain.
class WaterController final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("yOffset", self.YOffset);
        field("copyRotation", self.CopyRotation);
        field("baseRotation", self.BaseRotation);
        field("defaultColor", self.DefaultColor);
    }

    float YOffset = 0;
    // Turns the disc with the ship, and then by `BaseRotation`.
    bool CopyRotation = false;
    Vec3 BaseRotation{0};
    Color DefaultColor;

    // Made when it starts.
    std::shared_ptr<Mesh> TeselatedMesh;
    std::shared_ptr<Mesh> PlainMesh;

    static std::string_view GetWaterShaderName();

private:
    void Start() override;
    void Update() override;
    void ApplySettings();

    Ref<MeshRenderer> _MeshRenderer;
};

// The sheet that draws the waves into the water buffer. The plain sea borrows its material's settings.
class WaveBufferController final : public SingletonBehaviour<WaveBufferController> {
public:
    const std::shared_ptr<Material>& WaveBufferMaterial() const { return _Material; }

private:
    void Wake() override;

    std::shared_ptr<Material> _Material;
};

}  // namespace ironwake
