#pragma once

#include <vector>

namespace ironwake {

class Atmosphere;
class Camera;
class Light;
class Renderer;

enum class EdgeSmoothing {
    // Multisampling on a graphics card, the filter on a software renderer.
    Automatic,
    Off,
    Filter,
    Multisample,
};

// What the player's settings may turn down: `Global<RenderQuality>()`.
struct RenderQuality {
    // Finer levels of detail than this one are never shown.
    int MaximumLodLevel = 0;
    EdgeSmoothing Smoothing = EdgeSmoothing::Automatic;
};

// The enabled components that take part in drawing, each in the order of its enabling: `Global<RenderScene>()`.
struct RenderScene {
    std::vector<Renderer*> Renderers;
    std::vector<Camera*> Cameras;
    std::vector<Light*> Lights;
    std::vector<Atmosphere*> Atmospheres;
};

}  // namespace ironwake
