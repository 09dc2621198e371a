#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace ironwake {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Unlike std::clamp this is defined for an inverted range: the lower limit is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min) return min;
    return value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

// Zero counts as positive, so the result can always serve as a direction.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// How far `value` lies between the two ends, in [0, 1]; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// A lerp that starts and ends at rest.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

// Equal but for rounding error.
bool Approximately(float a, float b);

float MoveTowards(float current, float target, float maxDelta);

// Wraps a value, also a negative one, into [0, length).
float Repeat(float value, float length);

// The shortest turn between two angles in degrees, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

// Follows a target as a critically damped spring that takes about `smoothTime` seconds and never
// overshoots. The caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

}  // namespace ironwake
