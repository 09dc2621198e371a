#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

#include "engine/math/scalar.h"

namespace ironwake {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// The world is left-handed, and the sea is the plane y = 0.
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

inline float SqrLength(Vec2 v) {
    return Dot(v, v);
}
inline float SqrLength(Vec3 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(SqrLength(v));
}
inline float Length(Vec3 v) {
    return std::sqrt(SqrLength(v));
}
inline float SqrDistance(Vec2 a, Vec2 b) {
    return SqrLength(b - a);
}
inline float SqrDistance(Vec3 a, Vec3 b) {
    return SqrLength(b - a);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(b - a);
}

// A vector too short to have a direction normalises to zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);

// Equal to within a hundred-thousandth of a unit.
bool Approximately(Vec2 a, Vec2 b);
bool Approximately(Vec3 a, Vec3 b);

inline Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
inline Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}
inline Vec4 LerpUnclamped(Vec4 from, Vec4 to, float t) {
    return from + (to - from) * t;
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vec4 Lerp(Vec4 from, Vec4 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);

// As the scalar SmoothDamp.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

// Degrees in [0, 180]; 0 when either vector is zero.
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);
// Positive for a counter-clockwise turn on the screen.
float SignedAngle(Vec2 from, Vec2 to);
// The whole angle between the vectors, signed as a turn about `axis`: forward to right is +90 about up.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// These directions and normals need not have unit length.
Vec3 Project(Vec3 v, Vec3 direction);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 Reflect(Vec3 v, Vec3 normal);

// Between the world and the sea's surface.
inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
inline Vec3 Flat(Vec3 v) {
    return WithY(v, 0);
}
inline Vec2 ToXZ(Vec3 v) {
    return {v.x, v.z};
}
inline Vec3 FromXZ(Vec2 v, float y = 0) {
    return {v.x, y, v.y};
}

// The matrix that scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);
// For affine matrices: there is no perspective division.
inline Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}
inline Vec3 MultiplyVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0));
}
Mat4 Inverse(const Mat4& matrix);

}  // namespace ironwake
