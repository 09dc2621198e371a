#pragma once

#include <span>

#include "engine/math/rect.h"
#include "engine/math/vector.h"

// Small geometry that the game needs beyond engine/math.

namespace ironwake {

// A range is a `Vec2` that runs from x to y, both included.
inline bool CheckValueInRange(Vec2 range, float value) {
    return range.x <= value && value <= range.y;
}
inline float GetMapValue(Vec2 range, float fraction) {
    return Lerp(range.x, range.y, fraction);
}

// The largest absolute component.
float GetMaxValue(Vec3 vector);

inline Vec3 Changed(Vec3 vector, float dx, float dy, float dz) {
    return vector + Vec3(dx, dy, dz);
}
Vec3 ClampComponents(Vec3 vector, float min, float max);

// Clamps each component to plus or minus the limit for its axis.
Vec3 ClampComponents(Vec3 vector, float moduleX, float moduleY, float moduleZ);

// The heading alone, without pitch or roll.
Quat YawOnly(Quat rotation);

// What each Euler angle lacks of a full turn.
Vec3 DifferenceWithMaxEulerAngel(Quat rotation);

// Top and right edges are outside, so a rectangle does not contain itself.
inline bool Contains(const Rect& target, const Rect& rect) {
    return target.Contains(rect.Min) && target.Contains(rect.Max);
}

// Whether the point is inside the polygon with these corners, such as the bounds of the play area.
bool CheckPositionInBounds(Vec2 point, std::span<const Vec2> bounds);

}  // namespace ironwake
