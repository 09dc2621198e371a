#pragma once

#include "battle/ai/ai_ship_controller.h"

namespace ironwake {

// Steers the player's ship from waypoint to waypoint, which leaves the player free to aim.
class AutoPilotController final : public AIShipController {
public:
    // Empty while the player's ship is being launched.
    static Ref<AutoPilotController> OfPlayer();

    // Without a destination the autopilot leaves throttle and rudder alone.
    void SetDestination(std::optional<Vec3> destination);

private:
    std::unique_ptr<BehaviourTree> BuildBehaviourTree() override;
};

// Stands where the autopilot was last sent.
class AutoPilotDestinationPoint final : public SingletonBehaviour<AutoPilotDestinationPoint> {
public:
    void SetPosition(std::optional<Vec3> position);
};

}  // namespace ironwake
