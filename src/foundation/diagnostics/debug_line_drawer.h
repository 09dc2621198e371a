#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace ironwake {

class Material;

// Draws lines in the world over the main camera's picture, for a developer who is chasing a fault.
// The first line adds it to that camera.
class DebugLineDrawer final : public Component {
public:
    std::shared_ptr<Material> Mat;

    // A line that is not permanent shows in the next drawn frame only.
    static void DrawLine(Vec3 start, Vec3 end, Color color, bool permanent);
    static void DrawLineFor(float seconds, Vec3 start, Vec3 end, Color color);
    static void ClearPermanentLines();

private:
    static DebugLineDrawer& Ensure();

    void OnEnable() override;
    void DrawLines();
};

}  // namespace ironwake
