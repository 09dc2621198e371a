/*
 * Builds, measures and blends rotations, and turns plain directions by the same means. TurnAxis
 * finds an axis between two directions and AngleAxis makes the rotation about it, giving no
 * rotation when the axis is zero. The vector forms of Slerp and RotateTowards treat direction and
 * length separately: they turn the one and change the other linearly.
 */
#include "engine/math/rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace ironwake {
namespace {

const Quat kNoRotation{1, 0, 0, 0};

bool IsZero(Vec3 v) {
    return SqrLength(Normalized(v)) == 0;
}

// The axis that turns one direction into another. Opposite directions turn about the vertical where they
// can, so that a ship or a turret comes about rather than over.
Vec3 TurnAxis(Vec3 from, Vec3 to) {
    const Vec3 axis = Cross(Normalized(from), Normalized(to));
    if (!IsZero(axis)) return axis;
    // Parallel directions have no cross product. If the direction is itself vertical, this
    // projection vanishes too and the right axis serves.
    const Vec3 vertical = ProjectOnPlane(kUp, from);
    return IsZero(vertical) ? kRight : vertical;
}

float ToWrappedDegrees(float radians) {
    // Without this, rounding error would read a level object as pitched by 359.9999 degrees.
    constexpr float kRoundingError = 1e-6f;
    return std::abs(radians) < kRoundingError ? 0 : Repeat(radians * kRadToDeg, 360);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    // Applied from right to left: roll, then pitch, then yaw.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(Normalized(rotation));
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = Length(ToXZ(forward));
    // A positive pitch tips forward downwards, hence the minus sign.
    const float pitch = ToWrappedDegrees(std::atan2(-forward.y, level));

    // Looking straight up or down, yaw and roll are the same turn; it is reported as yaw.
    constexpr float kVertical = 1e-4f;
    // Forward has almost no horizontal part here to read a yaw from, so the right axis supplies
    // it.
    if (level < kVertical) return {pitch, ToWrappedDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToWrappedDegrees(std::atan2(forward.x, forward.z)), ToWrappedDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return IsZero(axis) ? kNoRotation : glm::angleAxis(degrees * kDegToRad, Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(Cross(Normalized(up), forward));
    // With forward along up there is no sideways direction, so up is ignored.
    if (IsZero(right)) return FromToRotation(kForward, forward);
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    return AngleAxis(Angle(from, to), TurnAxis(from, to));
}

Quat Normalized(Quat rotation) {
    return glm::normalize(rotation);
}

float Angle(Quat from, Quat to) {
    const Quat turn = to * Inverse(from);
    // A quaternion and its negative are the same turn; the absolute value picks the one of at most
    // 180 degrees.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Slerp(Quat from, Quat to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A negative dot product flips the second quaternion, so that the blend takes the shorter way
    // round.
    return Normalized(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // For limits of 0 or more, the first branch also keeps equal rotations from dividing by 0. A
    // 90-degree turn limited to 30 uses t = 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (IsZero(from) || IsZero(to)) return Lerp(from, to, t);
    const Quat turn = AngleAxis(Angle(from, to) * Clamp01(t), TurnAxis(from, to));
    return turn * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthChange) {
    if (IsZero(current) || IsZero(target)) return MoveTowards(current, target, maxLengthChange);
    // The cap prevents turning past the target: 1 radian is about 57.3 degrees, but a target 40
    // degrees away limits the turn to 40.
    const float degrees = std::min(maxRadians * kRadToDeg, Angle(current, target));
    const float length = MoveTowards(Length(current), Length(target), maxLengthChange);
    return AngleAxis(degrees, TurnAxis(current, target)) * Normalized(current) * length;
}

}  // namespace ironwake
