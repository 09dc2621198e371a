#pragma once

#include "engine/math/vector.h"

// Rotations are unit quaternions: `a * b` applies b first, and `rotation * vector` turns a vector.
// Angles are degrees unless a name says otherwise.
namespace ironwake {

// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) {
    return FromEuler(Vec3(x, y, z));
}
// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);

// A zero axis gives no rotation.
Quat AngleAxis(float degrees, Vec3 axis);

// Points +z along `forward`, with +y as near to `up` as it can be. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

// The shortest rotation that turns one direction into another.
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) {
    return {rotation.w, -rotation.x, -rotation.y, -rotation.z};
}
Quat Normalized(Quat rotation);
float Angle(Quat from, Quat to);

// Both go the short way round and clamp `t`. Slerp turns at an even rate; Lerp is cheaper.
Quat Slerp(Quat from, Quat to, float t);
Quat Lerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// Swings a vector along an arc while its length changes linearly.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthChange = 0);

}  // namespace ironwake
