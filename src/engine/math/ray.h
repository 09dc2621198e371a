#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace ironwake {

// A half-line. Distances along it are in world units as long as its direction has unit length.
struct Ray {
    Vec3 Origin{0};
    Vec3 Direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return Origin + Direction * distance; }

    // How far ahead the ray meets a plane; nothing when it runs alongside or away.
    std::optional<float> DistanceToPlane(Vec3 planePoint, Vec3 planeNormal) const {
        const float approach = Dot(Direction, planeNormal);
        if (approach == 0) return std::nullopt;
        const float distance = Dot(planePoint - Origin, planeNormal) / approach;
        return distance >= 0 ? std::optional(distance) : std::nullopt;
    }
};

}  // namespace ironwake
