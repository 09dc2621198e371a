/*
 * Turns a requested duration and intensity into a position and a rotation offset. Each Update
 * first eases the current intensity toward its target, then moves on through the noise and scales
 * both offsets by that intensity. When the time runs out only the target drops to zero, so the
 * tremor fades instead of breaking off.
 */
#include "presentation/camera/camera_shake.h"

#include <algorithm>

#include "engine/math/noise.h"
#include "engine/math/rotation.h"
#include "engine/scene/time.h"

namespace ironwake {
namespace {

constexpr float sqr2 = 1.41421354f;
constexpr float kSnapDistance = 0.001f;

Vec3 Noise(float t) {
    return Vec3(PerlinNoise(t, 0), PerlinNoise(0, t), PerlinNoise(t / sqr2, t / sqr2)) - 0.5f;
}

}  // namespace

void CameraShake::ShakeOnce(float duration, float intencity) {
    _TargetIntensity = intencity;
    _ShakeDurationTimeLeft = std::max(_ShakeDurationTimeLeft, duration);
}

void CameraShake::Update() {
    FollowTargetIntensity();
    _NoiseOffset += Time::Delta() * Roughness;
    // They read the noise in opposite directions, so as not to move in step.
    PositionOffset = Noise(_NoiseOffset) * PositionAmplitude * CurrentIntensity;
    RotationOffset = FromEuler(Noise(-_NoiseOffset) * RotationAmplitude * CurrentIntensity);
}

void CameraShake::FollowTargetIntensity() {
    if (_ShakeDurationTimeLeft > 0) {
        _ShakeDurationTimeLeft = std::max(_ShakeDurationTimeLeft - Time::Delta(), 0.0f);
        if (_ShakeDurationTimeLeft == 0) _TargetIntensity = 0;
    }
    CurrentIntensity = Lerp(CurrentIntensity, _TargetIntensity, Time::Delta() * Dampening);
    // The lerp closes just a part of the gap each frame, so the last thousandth is snapped and a
    // spent shake rests at exactly zero.
    if (std::abs(CurrentIntensity - _TargetIntensity) < kSnapDistance) CurrentIntensity = _TargetIntensity;
}

}  // namespace ironwake
