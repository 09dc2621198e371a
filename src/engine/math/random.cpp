/*
 * Produces a repeatable stream of random numbers from one 64-bit state, and forwards the Random
 * functions to a global generator. Every kind of draw goes through NextBits, so the number and
 * order of earlier calls decide each later value.
 */
#include "engine/math/random.h"

#include "base/globals.h"

namespace ironwake {

// SplitMix64.
uint64_t RandomGenerator::NextBits() {
    _state += 0x9E3779B97F4A7C15;
    uint64_t bits = _state;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    // Keeps 24 bits, which a float holds exactly, so rounding can't bring the result up to 1.
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

float RandomGenerator::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int RandomGenerator::Range(int min, int max) {
    const int64_t span = int64_t{max} - min;
    // Returns before drawing, so an empty range does not advance the stream.
    if (span == 0) return min;
    // The shift keeps the number from being negative. From 5 to 2, span is -3 and the remainder 0
    // to 2, which gives 5, 4 or 3.
    return static_cast<int>(min + static_cast<int64_t>(NextBits() >> 1) % span * (span > 0 ? 1 : -1));
}

// Points are drawn from the enclosing square or cube until one fits. Braces fix the order of the draws.
Vec2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        // Rejected points use up draws too, so the number taken varies between calls.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

Vec3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

Vec3 RandomGenerator::OnUnitSphere() {
    while (true) {
        const Vec3 direction = Normalized(InsideUnitSphere());
        if (SqrLength(direction) > 0) return direction;
    }
}

namespace Random {

void Seed(uint64_t seed) {
    Global<RandomGenerator>().Seed(seed);
}
float Value() {
    return Global<RandomGenerator>().Value();
}
float Range(float min, float max) {
    return Global<RandomGenerator>().Range(min, max);
}
int Range(int min, int max) {
    return Global<RandomGenerator>().Range(min, max);
}
Vec2 InsideUnitCircle() {
    return Global<RandomGenerator>().InsideUnitCircle();
}
Vec3 InsideUnitSphere() {
    return Global<RandomGenerator>().InsideUnitSphere();
}
Vec3 OnUnitSphere() {
    return Global<RandomGenerator>().OnUnitSphere();
}

}  // namespace Random
}  // namespace ironwake
