/*
 * Keeps one factor per type in a global map and applies their product to the engine's time.
 */
#include "foundation/runtime/time_switcher.h"

#include <map>

#include "base/globals.h"
#include "engine/scene/time.h"

namespace ironwake::TimeSwitcher {
namespace {

using Scales = std::map<TimeType, float>;

}  // namespace

void SetTimescale(TimeType type, float factor) {
    Global<Scales>()[type] = factor;

    float product = 1;
    // A type never set counts as 1. Game 0.5 with Pause 0 gives 0, and Pause 1 brings back 0.5.
    for (const auto& [_, scale] : Global<Scales>()) product *= scale;
    Time::SetScale(product);
}

float GetTimescale(TimeType type) {
    return Global<Scales>().at(type);
}

}  // namespace ironwake::TimeSwitcher
