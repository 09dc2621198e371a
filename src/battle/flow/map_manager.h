#pragma once

#include <vector>

#include "foundation/core/di/injected.h"
#include "foundation/runtime/singleton_behaviour.h"

namespace ironwake {

class ShipsStoreModule;

// The circuit that the player's ship sails while it is on its way across the world map. It hands the autopilot one
// waypoint after another.
class MapManager final : public SingletonBehaviour<MapManager> {
public:
    static void Fields(auto& self, auto&& field) { field("mapPoints", self._mapPoints); }

    // Sends the current waypoint, as soon as there is an autopilot.
    void Move();

    // Takes the autopilot's destination away, and leaves throttle and rudder as they are.
    void Stop();

    // On arrival: sends the current waypoint, and makes the following one current.
    void SetNextDestination();

private:
    void Wake() override;

    Routine SetAutopilotPoint();
    Routine SetPositionDestinationPoint();
    void OnShipChanged();
    Routine GuideNewShip();

    std::vector<Ref<SceneObject>> _mapPoints;
    Injected<ShipsStoreModule> _shipsStoreModule;
    size_t _pointIndex = 0;
};

}  // namespace ironwake
