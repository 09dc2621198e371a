#pragma once

#include "engine/math/color.h"

namespace ironwake {

// One speck of a particle system, in the world or, for a local-space system, in its object's space.
struct Particle {
    // From 0 at birth to 1 at death; always 0 for one that lives for ever.
    float Progress() const { return StartLifetime == kInfinity ? 0 : InverseLerp(StartLifetime, 0, RemainingLifetime); }

    Vec3 Position{0};
    Vec3 Velocity{0};
    // Euler angles. All but oriented particles use only z, the turn of the picture.
    Vec3 Rotation{0};
    float Spin = 0;
    float StartSize = 1;
    Color StartColor = kWhite;
    float StartLifetime = 1;
    // Set it to 0 to end the particle.
    float RemainingLifetime = 1;
    // A number in [0, 1) of its own, which picks its frame and its sway.
    float Variation = 0;
};

}  // namespace ironwake
