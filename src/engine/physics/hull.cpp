#include "engine/physics/hull.h"

namespace ironwake {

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
