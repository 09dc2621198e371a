#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace ironwake {

class LodGroup;
class Renderer;

// Gives a drone two levels of detail, by the names of its renderers: "Body_LOD1" shows at that level alone,
// "Drone_engine" only up close, and all else at both.
class DroneLodsController final : public Component {
public:
    static constexpr int kLevelCount = 2;

    std::vector<Ref<Renderer>> ViewRenderers;
    Ref<LodGroup> LODGroup;

    // The level that is in view, or `kLevelCount` for none.
    int ActiveLOD() const;

private:
    void Start() override;

    // For each level, a renderer whose visibility gives it away.
    std::array<Ref<Renderer>, kLevelCount> _lodMarkers;
};

}  // namespace ironwake
