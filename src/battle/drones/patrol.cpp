/*
 * Alternates between flying and lingering, one step a frame, and asks the drone for a new station
 * whenever a wait runs out.
 */
#include "battle/drones/patrol.h"

#include "engine/scene/time.h"

namespace ironwake {

void Patrol::Step(IPatroller& drone) {
    if (_isLingering) {
        _secondsLeft -= Time::Delta();
        if (_secondsLeft > 0) return;
        drone.ChooseStation();
    }
    // True here only when a wait has just ended and a station was chosen above; a zero wait there
    // then lasts until the next frame.
    const bool hasJustChosen = _isLingering;

    _isLingering = drone.IsDroneInPosition();
    if (!_isLingering) return;
    _secondsLeft = drone.GetPatrolWaitTime();
    if (_secondsLeft > 0 || hasJustChosen) return;

    drone.ChooseStation();
    _isLingering = false;
}

}  // namespace ironwake
