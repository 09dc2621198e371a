#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

namespace ironwake {

class Renderer;
class ShipView;
struct CamouflageConfig;

// Paints one ship, on copies of its materials, so that others of its class keep their own colours.
class ShipViewRenderController {
public:
    static constexpr std::string_view mainShipShader = "Ship/Body";
    static constexpr std::string_view reflectionShipShader = "Environment/Water/Reflections/ShipReflectionSampler";
    static constexpr std::string_view holoArmorShader = "Ship/HoloArmor";

    Ref<ShipView> Owner;

    // Renderers that shared a material share its copy.
    void ApplyCamouflage(const CamouflageConfig& camouflage) const;

private:
    std::vector<Ref<Renderer>> GatherRenderers() const;
};

}  // namespace ironwake
