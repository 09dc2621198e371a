/*
 * Does the vector arithmetic that needs more than a line, mostly once, for three dimensions. The
 * flat versions lift their input to z = 0, call the solid version and drop z again. Normalising
 * turns very short vectors into zero, and projection, reflection and length clamping inherit that.
 */
#include "engine/math/vector.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace ironwake {
namespace {

constexpr float kNegligibleLength = 1e-5f;
constexpr float kShortestSmoothTime = 1e-4f;

Vec3 Lift(Vec2 v) {
    return Vec3(v, 0);
}

}  // namespace

Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Lift(v)));
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kNegligibleLength ? v / length : Vec3(0);
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return Vec2(ClampLength(Lift(v), maxLength));
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

bool Approximately(Vec2 a, Vec2 b) {
    return Distance(a, b) < kNegligibleLength;
}
bool Approximately(Vec3 a, Vec3 b) {
    return Distance(a, b) < kNegligibleLength;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    return Vec2(MoveTowards(Lift(current), Lift(target), maxDistance));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const float distance = Distance(current, target);
    // The test for zero keeps a negative `maxDistance`, which moves away from the target, from
    // dividing by zero.
    if (distance == 0 || distance <= maxDistance) return target;
    return current + (target - current) * (maxDistance / distance);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, kShortestSmoothTime);

    // The spring's exact motion: offset(t) = (offset + (velocity + w * offset) * t) * e^(-w * t).
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    // Limits speed by pulling the spring's goal nearer: `current - offset` is the goal used below.
    // An infinite `maxSpeed` clamps nothing.
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + frequency * offset) * deltaTime;
    const Vec3 next = current - offset + (offset + drift) * decay;

    // The step has passed the target when what remains points the same way as the whole journey
    // did.
    const bool overshot = Dot(target - current, next - target) > 0;
    // The derivative of the motion above at the end of the step. An overshoot stops dead on the
    // target.
    velocity = overshot ? Vec3(0) : (velocity - frequency * drift) * decay;
    return overshot ? target : next;
}

float Angle(Vec2 from, Vec2 to) {
    return Angle(Lift(from), Lift(to));
}

float Angle(Vec3 from, Vec3 to) {
    if (SqrLength(from) == 0 || SqrLength(to) == 0) return 0;
    // Both arguments grow with the product of the lengths, so neither vector needs unit length,
    // and precision holds near 0 and 180 where an arc cosine loses it.
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

float SignedAngle(Vec2 from, Vec2 to) {
    return SignedAngle(Lift(from), Lift(to), Vec3(0, 0, 1));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Opposite vectors have no cross product, and as `Sign` counts zero as positive they give
    // +180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 Project(Vec3 v, Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    return unit * Dot(v, unit);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

Vec3 Reflect(Vec3 v, Vec3 normal) {
    return v - 2.0f * Project(v, normal);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes, which are the columns, makes the scale act before the rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Mat4 Inverse(const Mat4& matrix) {
    return glm::inverse(matrix);
}

}  // namespace ironwake
