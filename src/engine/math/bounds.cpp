/*
 * Builds, tests, grows and transforms boxes by treating each axis separately.
 */
#include "engine/math/bounds.h"

namespace ironwake {

Bounds Bounds::Around(std::span<const Vec3> points) {
    if (points.empty()) return {};
    // Starting from a point, not the default box, keeps the origin out of the result.
    Bounds bounds{points.front(), points.front()};
    for (Vec3 point : points) bounds.Encapsulate(point);
    return bounds;
}

bool Bounds::Intersects(const Bounds& other) const {
    for (int axis = 0; axis < 3; ++axis) {
        if (Min[axis] > other.Max[axis] || Max[axis] < other.Min[axis]) return false;
    }
    return true;
}

void Bounds::Encapsulate(Vec3 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.Min);
    Encapsulate(other.Max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 oldSize = Size();
    Vec3 size(0);
    // Absolute values stop turned axes from cancelling out: a 2 by 1 box turned 90 degrees about z
    // becomes 1 by 2.
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(matrix[axis])) * oldSize[axis];
    return FromCenter(MultiplyPoint(matrix, Center()), size);
}

}  // namespace ironwake
