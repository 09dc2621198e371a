/*
 * Compares a ship's position between timed checks and, when it makes no headway with an obstacle
 * ahead, marks it as stuck. CheckStuck has to be called repeatedly; it updates the state through
 * OnBlocked and OnFreed, and EscapeThrottle only reads that state.
 */
#include "battle/ai/stuck_detector.h"

#include "battle/ships/ship_controller.h"
#include "battle/stage/map_bounds.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "foundation/resources/layers_and_tags.h"

namespace ironwake {
namespace {

constexpr float CHECK_STUCK_INTERVAL = 1;
constexpr float TIME_AFTER_STUCK = 5;
constexpr float TIME_AFTER_UNSTUCK = 5;

constexpr float kLeastProgress = 0.15f;
constexpr int kChecksUntilRocking = 10;
constexpr int kChecksPerStroke = 4;

// Ahead, or astern for a negative number of lengths. The border of the sea holds a ship as a rock does: one that an
// islet keeps from turning away from it would otherwise push on for good.
bool HasObstacleWithin(ShipController& ship, float shipLengths) {
    const Ray ray{ship.CenterPosition(), ship.Object().Forward() * Sign(shipLengths)};
    const float reach = std::abs(shipLengths) * ship.Model.ShipLength;
    const Ref<MapBounds> bounds = MapBounds::Instance();
    if (bounds && !bounds->CheckPositionInBounds(ray.PointAt(reach))) return true;
    return Physics::Raycast(ray, reach, LayersAndTags::Masks().PhysicalObstacles).has_value();
}

}  // namespace

void StuckDetector::CheckStuck(ShipController& ship) {
    if (_nextCheckTime && Time::Now() < *_nextCheckTime) return;

    // Read before the time is set below. The first look merely records the position, as there is
    // no earlier one to compare with.
    const bool isFirstLook = !_nextCheckTime;
    const bool hasMoved = Distance(_lastPosition, ship.Object().Position()) >= kLeastProgress;
    _nextCheckTime = Time::Now() + CHECK_STUCK_INTERVAL;
    _lastPosition = ship.Object().Position();
    // Movement alone does not free a stuck ship: it goes on to the obstacle test, and needs two
    // lengths of clear water ahead.
    if (isFirstLook || (hasMoved && !_isStuck)) return;

    if (HasObstacleWithin(ship, 2)) {
        OnBlocked(ship, hasMoved);
    } else if (_isStuck) {
        OnFreed();
    }
}

void StuckDetector::OnBlocked(ShipController& ship, bool hasMoved) {
    // Only the first detection adds this pause, so the next check comes after 1 + 5 = 6 seconds
    // and later ones after 1.
    if (!_isStuck) *_nextCheckTime += TIME_AFTER_STUCK;
    _isStuck = true;
    if (hasMoved) return;

    ++_stuckCounter;
    if (_stuckCounter >= kChecksUntilRocking && HasObstacleWithin(ship, -1)) _stuckBackwardAndForward = true;
}

void StuckDetector::OnFreed() {
    _isStuck = false;
    _stuckCounter = 0;
    _stuckBackwardAndForward = false;
    *_nextCheckTime += TIME_AFTER_UNSTUCK;
}

std::optional<float> StuckDetector::EscapeThrottle() const {
    if (!_isStuck) return std::nullopt;
    // The stroke changes every 4 counted checks: 10 and 11 give 2, so ahead; 12 to 15 give 3, so
    // astern; 16 to 19 go ahead again. Checks in which the ship moved do not count.
    const bool isForwardStroke = _stuckBackwardAndForward && _stuckCounter / kChecksPerStroke % 2 == 0;
    return isForwardStroke ? 1 : -1;
}

}  // namespace ironwake
