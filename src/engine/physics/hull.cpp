/*
 * Turns boxes into hulls, and moves and bounds hulls, handling the points and the rounding radius
 * apart.
 */
#include "engine/physics/hull.h"

namespace ironwake {

Hull Hull::FromBox(const Bounds& box) {
    Hull hull;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 choose Max over Min in x, y and z: corner 5 is (1, 0, 1).
        hull.Points.push_back(box.Min + box.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
    }
    return hull;
}

Hull Hull::Transformed(const Mat4& matrix) const {
    const float scale = std::max({Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))});
    Hull moved{Points, Radius * scale};
    for (Vec3& point : moved.Points) point = MultiplyPoint(matrix, point);
    return moved;
}

Bounds Hull::Box() const {
    const Bounds core = Bounds::Around(Points);
    return {core.Min - Radius, core.Max + Radius};
}

}  // namespace ironwake
