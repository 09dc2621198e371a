#include "battle/flow/map_manager.h"

#include "battle/ai/auto_pilot_controller.h"
#include "support/battle_test.h"

namespace ironwake {
namespace {

class Cruise : public BattleTest {
protected:
    static constexpr int kWaypoints = 16;

    static MapManager& Circuit() { return *MapManager::Instance(); }

    // The waypoint on which the autopilot's destination marker stands, or -1.
    static int Sent() {
        const Vec3 marker = AutoPilotDestinationPoint::Instance()->Object().Position();
        for (int i = 0; i < kWaypoints; ++i) {
            const Ref<SceneObject> waypoint = Circuit().Object().FindDescendant("Waypoint" + std::to_string(i));
            if (Distance(waypoint->Position(), marker) < 0.01f) return i;
        }
        return -1;
    }
};

// Setting out sends the waypoint without passing it, so the first arrival sends the same one again; from then on the
// circuit runs in order, and round from the last to the first.
TEST_F(Cruise, ArrivalsRepeatTheFirstWaypointAndThenGoRoundInOrder) {
    Circuit().Move();
    const int first = Sent();
    ASSERT_GE(first, 0);

    std::vector<int> sent;
    std::vector<int> expected;
    for (int arrival = 0; arrival < kWaypoints + 2; ++arrival) {
        Circuit().SetNextDestination();
        sent.push_back(Sent());
        expected.push_back((first + arrival) % kWaypoints);
    }
    EXPECT_EQ(sent, expected);

    Circuit().Move();
    EXPECT_EQ(Sent(), (first + kWaypoints + 2) % kWaypoints);
}

}  // namespace
}  // namespace ironwake
