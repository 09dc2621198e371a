#pragma once

#include <optional>

#include "foundation/runtime/singleton_behaviour.h"

namespace ironwake {

// Counts and times the game's lags: runs of five-frame periods at ten frames a second or fewer.
class FramerateStatisticsManager final : public SingletonBehaviour<FramerateStatisticsManager> {
public:
    int TotalLagsCount() const { return _totalLagsCount; }

    // In real seconds, including a lag that is still going on.
    float MaxLagDuration() const;

    // The mean of the whole run; 0 before any time has passed.
    float MediumFramerate() const;

private:
    void Update() override;
    void ClosePeriod();

    int _totalLagsCount = 0;
    int _framesPassed = 0;
    float _timePassed = 0;
    std::optional<double> _lagStartTime;
    float _maxLagDuration = 0;
    double _totalTimePassed = 0;
    int _totalFramesPassed = 0;
};

}  // namespace ironwake
