#pragma once

#include "engine/math/vector.h"

namespace ironwake {

// A half-line. Distances along it are in world units as long as its direction has unit length.
struct Ray {
    Vec3 Origin{0};
    Vec3 Direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

}  // namespace ironwake
