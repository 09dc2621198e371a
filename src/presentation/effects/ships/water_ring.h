#pragma once

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

namespace ironwake {

class Renderer;

// A ring on the sea that marks a distance around something. Its material is additive, so it fades by turning black.
class WaterRing {
public:
    WaterRing() = default;
    // Takes the material's tint as the full colour, and starts dark.
    explicit WaterRing(Renderer& renderer);

    // Both leave an inactive ring alone.
    void LayAround(const SceneObject& target) const;
    void SetBrightness(float brightness) const;

private:
    Ref<Renderer> _renderer;
    Color _enabledColor;
};

}  // namespace ironwake
