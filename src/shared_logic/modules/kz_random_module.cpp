/*
 * Draws pseudo-random numbers with a linear congruential step on the stored seed. Each draw
 * replaces the seed, and the ranged forms scale the fraction that Random returns.
 */
#include "shared_logic/modules/kz_random_module.h"

#include "base/hash_utils.h"
#include "shared_logic/core/shared_logic.h"
#include "shared_logic/maths/hollin_mathf.h"

namespace ironwake {
namespace {

constexpr int64_t kMultiplier = 9301;
constexpr int64_t kIncrement = 49297;
constexpr int64_t kModulus = 233280;

}  // namespace

void KZRandomModule::MakeDefaultState() {
    SharedLogicModule::MakeDefaultState();
    // The same player id gives the same first seed, hence the same sequence.
    State.RandomSeed = HollinMathf::Abs(HashUtils::ComputeHash(SharedLogic().PlayerId().ToBytes()));
}

float KZRandomModule::Random() {
    // Needs 64 bits: 233279 * 9301 already exceeds int32_t. From seed 0 the step gives 49297, so
    // about 0.211.
    State.RandomSeed = static_cast<int32_t>((State.RandomSeed * kMultiplier + kIncrement) % kModulus);
    return static_cast<float>(State.RandomSeed) / static_cast<float>(kModulus);
}

int32_t KZRandomModule::RandomInt(int32_t max) {
    const float scaled = Random() * static_cast<float>(max);
    return HollinMathf::ToInt(scaled);
}

int32_t KZRandomModule::RandomInt(int32_t min, int32_t max) {
    return HollinMathf::WrappingAdd(min, RandomInt(HollinMathf::WrappingSubtract(max, min)));
}

float KZRandomModule::RandomFloat(float min, float max) {
    const float span = HollinMathf::Abs(max - min);
    const float offset = span * Random();
    return min + offset;
}

}  // namespace ironwake
