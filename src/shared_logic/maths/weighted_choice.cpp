#include "shared_logic/maths/weighted_choice.h"

#include <random>

#include "base/date_time.h"
#include "base/globals.h"

namespace ironwake {
namespace {

// Seeded by the wall clock, so that a run on a virtual clock repeats.
struct UnsavedGenerator {
    std::mt19937_64 Engine{static_cast<uint64_t>(DateTime::UtcNow().Ticks)};
};

}  // namespace

float NextUnsavedRandom() {
    return static_cast<float>(std::uniform_real_distribution<double>()(Global<UnsavedGenerator>().Engine));
}

}  // namespace ironwake
