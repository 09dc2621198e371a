#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace ironwake {

// A stream of random numbers that is the same for a seed on every platform, which the standard
// library's distributions do not promise. The rules have their own generator; this one is for the scene.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : _state(seed) {}

    void Seed(uint64_t seed) { _state = seed; }

    uint64_t NextBits();
    // In [0, 1).
    float Value();
    float Range(float min, float max);
    // `max` itself is never drawn, except that an empty range gives `min`.
    int Range(int min, int max);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t _state;
};

// The application's generator. Whatever only runs when a frame is drawn must use a generator of its own,
// or a game would play differently without rendering.
namespace Random {

void Seed(uint64_t seed);
float Value();
float Range(float min, float max);
int Range(int min, int max);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

}  // namespace Random
}  // namespace ironwake
