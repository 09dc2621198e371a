/*
 * Checks how the cruise steps through the scene's ring of waypoints and hands them to the player's
 * autopilot. The tests call Move, SetNextDestination and Stop themselves, or make an enemy arrive,
 * then let a frame or two pass so that the waypoint routine can send its destination. The result
 * is read back from the autopilot's blackboard and turned into an index by comparing positions.
 */
#include "battle/flow/map_manager.h"
#include "battle/ai/auto_pilot_controller.h"
#include "battle/ai/bot_ai_ship_controller.h"
#include "battle/ai/ship_tasks.h"
#include "support/battle_test.h"

namespace ironwake {
namespace {

// The scene's circuit and its first enemy, with all helmsmen off so that only the test makes a ship arrive.
class MapManagerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        AwaitEnemy();
        HoldWaves();
        for (const Ref<AIShipController>& helm : AIShipController::ActiveAIControllers()) helm->SetEnabled(false);
        // The list of waypoints is recognised by its type, not by its name. A second field of the
        // same type would replace the first, and the pointer is good only as long as the manager
        // lives.
        MapManager::Fields(Map(), [this](std::string_view, auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::vector<Ref<SceneObject>>>) {
                _points = &value;
            }
        });
        // With two points a repeat and a double step would look the same, as (0 + 2) % 2 is 0.
        ASSERT_GT(_points->size(), 2);
    }

    static MapManager& Map() { return *MapManager::Instance(); }
    static AutoPilotController& Autopilot() { return *AutoPilotController::OfPlayer(); }

    // The waypoint that the autopilot was sent to last, or -1.
    int Sent() const {
        // Without a destination the loop does not run, and a destination that lies on no waypoint
        // falls through it; both give -1.
        const std::optional<Vec3> destination = Autopilot().ShipBlackboard().MoveDestination;
        for (size_t i = 0; destination && i < _points->size(); ++i) {
            if (Distance((*_points)[i]->Position(), *destination) < 1e-3f) return static_cast<int>(i);
        }
        return -1;
    }

    // Wraps round the ring: with 5 points, one step on from 4 is 0.
    int Following(int index, int steps = 1) const { return (index + steps) % static_cast<int>(_points->size()); }

    std::vector<Ref<SceneObject>>* _points = nullptr;
};

TEST_F(MapManagerTest, ArrivalsSendTheCurrentWaypointAgainAndThenEachOneInTurn) {
    Map().Move();
    RunFrames(1);
    const int first = Sent();
    ASSERT_GE(first, 0);

    std::vector<int> sent;
    std::vector<int> expected;
    // The first arrival repeats the waypoint that Move sent, hence the start at 0 steps. With 5
    // points and a first index of 0 the expected run is 0, 1, 2, 3, 4, 0, 1, which covers the
    // wrap.
    for (size_t i = 0; i <= _points->size() + 1; ++i) {
        Map().SetNextDestination();
        RunFrames(1);
        sent.push_back(Sent());
        expected.push_back(Following(first, static_cast<int>(i)));
    }
    EXPECT_EQ(sent, expected);

    // The index now stands one past the waypoint sent last: a stop and a new start send it.
    Map().Stop();
    // No frame runs in between, so Stop itself has to clear the destination.
    EXPECT_EQ(Sent(), -1);
    Map().Move();
    RunFrames(1);
    EXPECT_EQ(Sent(), Following(expected.back()));
}

TEST_F(MapManagerTest, ANewShipIsSentToTheCurrentWaypoint) {
    Map().Move();
    RunFrames(1);
    // Two arrivals are needed to move on by one waypoint, since the first only repeats the one
    // already sent.
    for (int arrival = 0; arrival < 2; ++arrival) {
        Map().SetNextDestination();
        RunFrames(1);
    }
    const int current = Following(Sent());

    EquipShip("ship_vanguard");
    RunFrames(2);
    EXPECT_EQ(Sent(), current);
}

// The waypoint routine waits for an autopilot, and a stop in the meantime does not call it off.
TEST_F(MapManagerTest, AStopWhileTheShipIsBeingLaunchedDoesNotCancelTheWaypoint) {
    const Ref<AutoPilotController> autopilot = Player().Model.AutoPilotController;
    // Cleared so that the last check can see only a waypoint sent after the autopilot is back.
    autopilot->SetDestination(std::nullopt);
    Player().Model.AutoPilotController = nullptr;
    Map().Move();
    Map().Stop();
    RunFrames(2);
    Player().Model.AutoPilotController = autopilot;
    RunFrames(2);
    EXPECT_GE(Sent(), 0);
}

TEST_F(MapManagerTest, AnEnemyThatReachesItsPlaceMovesTheCruiseOnToo) {
    const Ref<BotAIShipController> enemy = Enemies().at(0)->GetComponent<BotAIShipController>();
    Map().Move();
    RunFrames(1);
    const int before = Sent();

    BehaviourTreeTask* const moveTo = *std::ranges::find_if(
        enemy->Tree().Tasks, [](BehaviourTreeTask* task) { return task->Cast<MoveToTask>() != nullptr; });
    ShipBlackboard& board = enemy->ShipBlackboard();
    for (int arrival = 0; arrival < 2; ++arrival) {
        // The place is 3 ahead and the stopping distance is more than 5, so the enemy counts as
        // arrived at once and the task succeeds on its first update.
        board.MoveDestination = enemy->Object().Position() + enemy->Object().Forward() * 3.0f;
        board.StopDistance = 2 * enemy->Ship().Model.ShipLength + 5;
        ASSERT_EQ(moveTo->UpdateTask(), TaskStatus::Success);
        EXPECT_FALSE(board.MoveDestination);
        RunFrames(1);
    }
    EXPECT_EQ(Sent(), Following(before));
}

}  // namespace
}  // namespace ironwake
