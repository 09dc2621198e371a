#pragma once

#include "engine/scene/component.h"

namespace ironwake {

// Stands at the side of the screen by which a marker has left it, and points after it. Unturned, its picture points
// to the right. A marker above or below the screen gets no arrow.
class EdgeArrow final : public Component {
public:
    // The marker's position is in pixels.
    void Follow(Vec2 marker);

    // For a new marker, which may be far out from the first: the arrow then stands half way up.
    void Forget();

private:
    Vec2 SavedPointerPosition{0};
};

}  // namespace ironwake
