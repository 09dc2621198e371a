#pragma once

#include "engine/math/vector.h"

namespace ironwake {

// An upright rectangle from its bottom-left to its top-right corner.
struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return FromSize(center - size / 2.0f, size); }

    bool operator==(const Rect&) const = default;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.0f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }

    // The top and right edges are outside, so that neighbours never share a point.
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }

    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }

    // (0, 0) is the bottom-left corner and (1, 1) the top-right one.
    Vec2 PointAt(Vec2 fraction) const { return Min + Size() * fraction; }
};

}  // namespace ironwake
