#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace ironwake {

class ShipController;

// Notices that a ship has run into something, and says how to get off: astern at first, and back and forth once it
// has proved to be wedged at both ends.
class StuckDetector {
public:
    // Looks once a second at most, and gives each manoeuvre a few seconds to work.
    void CheckStuck(ShipController& ship);

    // Full ahead or full astern while the ship is stuck; nothing while it is free.
    std::optional<float> EscapeThrottle() const;

private:
    void OnBlocked(ShipController& ship, bool hasMoved);
    void OnFreed();

    std::optional<double> _nextCheckTime;
    Vec3 _lastPosition{0};
    bool _isStuck = false;
    int _stuckCounter = 0;
    bool _stuckBackwardAndForward = false;
};

}  // namespace ironwake
