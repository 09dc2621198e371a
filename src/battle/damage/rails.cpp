/*
 * Turns the line between two child objects into points on a hull, for aiming and for effects. The
 * end points are read afresh on each call and so follow the ship, while the length is measured
 * once on waking.
 */
#include "battle/damage/rails.h"

#include <algorithm>

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(AimRail);
REGISTER_COMPONENT(ViewRail);

void BaseRail::Wake() {
    _Length = Distance(RailStart().Position(), EndPoint());
}

Vec3 BaseRail::GetLerpPoint(float t) const {
    return Lerp(RailStart().Position(), EndPoint(), t);
}

// On a rail 20 long with a `maxDistance` of 4, t = 0 lies 4 behind the middle and t = 1 lies 4
// ahead of it.
Vec3 BaseRail::GetLerpPoint(float t, float maxDistance) const {
    const Vec3 middle = MidPoint();
    const Vec3 half = ClampLength(EndPoint() - middle, maxDistance);
    return Lerp(middle - half, middle + half, t);
}

// Something moving the way the ship points meets the stern first, hence the minus: on a rail 20
// long that gives the point 10 behind the middle. A direction square to the hull gives the middle.
Vec3 BaseRail::Project(Vec3 direction) const {
    const Vec3 forward = Object().Forward();
    return MidPoint() - forward * Dot(direction, forward) * _Length / 2.0f;
}

Vec3 BaseRail::Raycast(Vec3 position, Vec3 direction) const {
    return GetClosestPointOnSegment(MidPoint(), Object().Forward(), position, direction, _Length);
}

// Both directions must have length 1, and `linePoint1` must be the segment's middle, since the
// result is clamped to half the length either side of it.
Vec3 BaseRail::GetClosestPointOnSegment(Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2,
                                        float length) const {
    // Seen from ahead or astern a ship is all middle.
    constexpr float kEndOnAngle = 10;

    const float alignment = Dot(lineVec1, lineVec2);
    const float spread = 1 - alignment * alignment;
    const float angle = Angle(lineVec1, MidPoint() - linePoint2);
    // Parallel lines have no single closest point, and a spread of 0 would divide by zero below.
    if (spread == 0 || angle < kEndOnAngle || angle > 180 - kEndOnAngle) return MidPoint();

    const Vec3 between = linePoint1 - linePoint2;
    const float along = (alignment * Dot(lineVec2, between) - Dot(lineVec1, between)) / spread;
    return linePoint1 + lineVec1 * std::clamp(along, -length / 2, length / 2);
}

float ViewRail::GetMidPointOffset() const {
    return (RailStart().LocalPosition().z + RailEnd().LocalPosition().z) / 2;
}

}  // namespace ironwake
