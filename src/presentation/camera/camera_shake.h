#pragma once

#include "engine/math/vector.h"

namespace ironwake {

// The tremor of a gun or a blast: it swells to the intensity that was asked for, holds, and dies away.
class CameraShake {
public:
    float CurrentIntensity = 0;
    Vec3 PositionOffset{0};
    Quat RotationOffset{1, 0, 0, 0};

    // How quickly the intensity follows its target, and how fast the tremor is.
    float Dampening = 1;
    float Roughness = 10;
    Vec3 PositionAmplitude{1};
    Vec3 RotationAmplitude{1};

    // Replaces the intensity of a running shake, but never cuts it short.
    void ShakeOnce(float duration, float intencity);

    // Once a frame.
    void Update();

private:
    void FollowTargetIntensity();

    float _NoiseOffset = 0;
    float _ShakeDurationTimeLeft = 0;
    float _TargetIntensity = 0;
};

}  // namespace ironwake
