#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ironwake {

// An authoring aid that rings an environment with mountains.
class BaseEnvironmentGenerator final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("mountainTemplates", self.MountainTemplates);
        field("mountainsCount", self.MountainsCount);
        field("minScale", self.MinScale);
        field("maxScale", self.MaxScale);
        field("radius", self.Radius);
    }

    std::vector<Ref<SceneObject>> MountainTemplates;
    int MountainsCount = 0;
    float MinScale = 1;
    float MaxScale = 1;
    float Radius = 0;

    // Evenly spaced around the world's origin, clockwise from +z.
    void GenerateMountains();
};

}  // namespace ironwake
