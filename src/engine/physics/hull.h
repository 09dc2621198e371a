#pragma once

#include <vector>

#include "engine/math/bounds.h"

namespace ironwake {

// The one kind of shape that physics knows: everything within `Radius` of the convex hull of some points.
// One point makes a sphere, two a capsule, eight a box.
struct Hull {
    std::vector<Vec3> Points;
    float Radius = 0;

    static Hull FromBox(const Bounds& box);

    // A sphere stays a sphere under an uneven scale: the radius follows the longest axis.
    Hull Transformed(const Mat4& matrix) const;
    Bounds Box() const;
};

}  // namespace ironwake
