#pragma once

#include <span>

#include "engine/math/vector.h"

namespace ironwake {

// A box aligned with the axes.
struct Bounds {
    Vec3 Min{0};
    Vec3 Max{0};

    static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    // The smallest box that holds the points; an empty box at the origin when there are none.
    static Bounds Around(std::span<const Vec3> points);

    bool operator==(const Bounds&) const = default;

    Vec3 Center() const { return (Min + Max) / 2.0f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 Extents() const { return Size() / 2.0f; }

    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min, Max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const;

    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);

    // The box around this one once it has been moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace ironwake
