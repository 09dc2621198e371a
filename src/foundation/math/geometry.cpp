/*
 * Works component by component on vectors and Euler angles, and tests points against polygons.
 */
#include "foundation/math/geometry.h"

#include "engine/math/rotation.h"

namespace ironwake {

float GetMaxValue(Vec3 vector) {
    return std::max({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)});
}

Vec3 ClampComponents(Vec3 vector, float min, float max) {
    return {Clamp(vector.x, min, max), Clamp(vector.y, min, max), Clamp(vector.z, min, max)};
}

Vec3 ClampComponents(Vec3 vector, float moduleX, float moduleY, float moduleZ) {
    return {Clamp(vector.x, -moduleX, moduleX), Clamp(vector.y, -moduleY, moduleY), Clamp(vector.z, -moduleZ, moduleZ)};
}

Quat YawOnly(Quat rotation) {
    return FromEuler(0, ToEuler(rotation).y, 0);
}

// An angle of 90 gives 270, and 0 gives 360.
Vec3 DifferenceWithMaxEulerAngel(Quat rotation) {
    return Vec3(360) - ToEuler(rotation);
}

bool CheckPositionInBounds(Vec2 point, std::span<const Vec2> bounds) {
    if (bounds.empty()) return false;

    // A ray to the left crosses the outline an odd number of times only from inside.
    bool isInside = false;
    // Starting from the last corner closes the outline.
    Vec2 previous = bounds.back();
    for (const Vec2& corner : bounds) {
        // Only edges whose ends lie on different sides of the point's height count, so level edges
        // never reach the division below. For (2, 2) in the square from (0, 0) to (4, 4), the
        // crossings are at 0 and 4; only 0 is to the left, so the point is inside.
        if ((corner.y < point.y) != (previous.y < point.y)) {
            const float crossing = corner.x + (point.y - corner.y) / (previous.y - corner.y) * (previous.x - corner.x);
            if (crossing < point.x) isInside = !isInside;
        }
        previous = corner;
    }
    return isInside;
}

}  // namespace ironwake
