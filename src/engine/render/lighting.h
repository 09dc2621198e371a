#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace ironwake {

// The sun, which shines along its object's forward axis. Of several, the one enabled last lights the scene.
class Light final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("color", self.Tint);
        field("intensity", self.Intensity);
    }

    Color Tint{1, 0.94f, 0.82f};
    float Intensity = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// The air of a place: the light that fills its shadows and the haze on its horizon.
struct Air {
    Color SkyColor{0.56f, 0.69f, 0.85f};
    Color GroundColor{0.3f, 0.42f, 0.52f};
    Color FogColor{0.81f, 0.91f, 0.95f};
    // Haze hides half of what is this far away.
    float FogDistance = 350;
};

// Gives the scene its air. Of several, the one enabled last holds; with none, it is a clear day.
class Atmosphere final : public Component, public Air {
public:
    static void Fields(auto& self, auto&& field) {
        field("skyColor", self.SkyColor);
        field("groundColor", self.GroundColor);
        field("fogColor", self.FogColor);
        field("fogDistance", self.FogDistance);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Sets the shaders' global light and haze from the scene.
void PublishLighting();

}  // namespace ironwake
