#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace ironwake {

struct LodLevel {
    // The level is shown while the group fills at least this share of the view's height.
    float ScreenHeight = 0;
    std::vector<Ref<Renderer>> Renderers;

    static void Fields(auto& self, auto&& field) {
        field("screenHeight", self.ScreenHeight);
        field("renderers", self.Renderers);
    }
};

// Shows a model in less detail as it shrinks on the screen, and not at all beyond its last level. A renderer may be
// in several levels; one that is in none is always shown.
class LodGroup final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("levels", self._levels); }

    // From the finest to the coarsest. The group takes its size from their renderers as they stand now.
    void SetLevels(std::vector<LodLevel> levels);
    const std::vector<LodLevel>& Levels() const { return _levels; }

    // The number of levels, when the group is too small for any.
    int LevelIn(const CameraView& view) const;

private:
    void Wake() override { SetLevels(_levels); }

    void MeasureRenderers();

    std::vector<LodLevel> _levels;
    Vec3 _localCenter{0};
    float _localSize = 0;
};

}  // namespace ironwake
