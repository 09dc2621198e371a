#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "presentation/rendering/graphics_level.h"

namespace ironwake {

// One spot of a flare. Its place runs from the sun (0) through the middle of the picture (1) and on beyond.
struct FlareGhost {
    float Place = 0;
    // A share of the distance from the eye.
    float Size = 0.1f;
    Color Tint = kWhite;

    static void Fields(auto& self, auto&& field) {
        field("place", self.Place);
        field("size", self.Size);
        field("color", self.Tint);
    }
};

// On a camera: the spots that the sun throws in its lens, the brighter the straighter it is looked at.
class FlareLayer final : public Renderer {
public:
    static void Fields(auto& self, auto&& field) {
        Renderer::Fields(self, field);
        field("ghosts", self._ghosts);
    }

    Bounds WorldBounds() const override;
    void Draw(DrawContext& context) const override;

private:
    bool IsEmpty() const override;

    std::vector<FlareGhost> _ghosts;
};

// Switches its camera's flares off at the low graphics level.
class LensFlareController final : public Component {
public:
    static bool LensFlaresEnabled() { return IsHighGraphics(); }

private:
    void Start() override;

    Ref<FlareLayer> _FlareLayer;
};

}  // namespace ironwake
