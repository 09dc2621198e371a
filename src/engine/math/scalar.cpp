/*
 * Compares, steps, wraps and smooths single numbers; turning by angles rests on wrapping, and
 * smoothing on the vector spring.
 */
#include "engine/math/scalar.h"

#include "engine/math/vector.h"

namespace ironwake {

bool Approximately(float a, float b) {
    constexpr float kRelativeTolerance = 1e-6f;
    const float tolerance = kRelativeTolerance * std::max(std::abs(a), std::abs(b));
    // Near zero the relative tolerance vanishes, so a difference up to the smallest normal float
    // still counts as equal.
    return std::abs(b - a) <= std::max(tolerance, std::numeric_limits<float>::min());
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
    float wrapped = std::fmod(value, length);
    if (wrapped < 0) wrapped += length;
    // Adding the length to a tiny negative value rounds up to the length itself.
    return wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, so the turn is
    // -20.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Runs the vector spring along the x axis alone, so both versions share one formula.
    Vec3 motion = kRight * velocity;
    const Vec3 next = SmoothDamp(kRight * current, kRight * target, motion, smoothTime, deltaTime, maxSpeed);
    velocity = motion.x;
    return next.x;
}

}  // namespace ironwake
