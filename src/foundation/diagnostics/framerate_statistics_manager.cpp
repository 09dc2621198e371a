/*
 * Sums frame times into short periods and judges each period as a whole, so one slow frame counts
 * only if it drags down its period. The start time of the current lag doubles as the flag that one
 * is running.
 */
#include "foundation/diagnostics/framerate_statistics_manager.h"

#include <algorithm>

#include "engine/assets/component_type.h"
#include "engine/scene/time.h"

namespace ironwake {
namespace {

constexpr int kCheckPeriodFrames = 5;
constexpr float kCountAsLagFps = 10;

}  // namespace

REGISTER_COMPONENT(FramerateStatisticsManager);

float FramerateStatisticsManager::MaxLagDuration() const {
    return _lagStartTime ? std::max(_maxLagDuration, static_cast<float>(Time::Real() - *_lagStartTime))
                         : _maxLagDuration;
}

float FramerateStatisticsManager::MediumFramerate() const {
    return _totalTimePassed > 0 ? static_cast<float>(_totalFramesPassed / _totalTimePassed) : 0;
}

void FramerateStatisticsManager::Update() {
    ++_totalFramesPassed;
    _totalTimePassed += Time::Delta();
    _timePassed += Time::Delta();
    if (++_framesPassed == kCheckPeriodFrames) ClosePeriod();
}

void FramerateStatisticsManager::ClosePeriod() {
    // Five frames lag when they take 0.5 s or more: 0.5 * 10 >= 5. Multiplying avoids dividing by
    // a zero time.
    const bool isLagging = _timePassed * kCountAsLagFps >= kCheckPeriodFrames;
    if (!isLagging) {
        // Must come before the reset, while the running lag still counts towards the maximum.
        _maxLagDuration = MaxLagDuration();
        _lagStartTime.reset();
    } else if (!_lagStartTime) {
        // Set when the first slow period closes, so that period's own time is not included.
        _lagStartTime = Time::Real();
        ++_totalLagsCount;
    }
    _framesPassed = 0;
    _timePassed = 0;
}

}  // namespace ironwake
