#pragma once

#include <functional>
#include <optional>

#include "battle/ai/behaviour_tree.h"
#include "battle/ai/stuck_detector.h"
#include "foundation/runtime/scheduler.h"

namespace ironwake {

class Damagable;
class ShipController;
class ShipMovement;

// What a ship's tasks tell each other.
struct ShipBlackboard final : Blackboard {
    Ref<ShipController> AttackTarget;
    std::optional<Vec3> MoveDestination;
    float StopDistance = 0;
    bool TargetChanged = false;
};

// What lies in a ship's way. At a danger of 0.5 the ship stops, and at 1 it goes full astern.
struct PingHit {
    Vec3 Normal{0};
    float Danger = 0;
};

// Where a ship means to go, and with how much throttle.
struct Heading {
    Vec3 Direction{0};
    float Speed = 0;
};

enum class MoveResult { NoPath, UnderWay, Reached };

// The helmsman of a ship that no player steers. Its behaviour tree decides where to go; it then follows the chart,
// keeps clear of other ships and rocks, and backs off when it has run into one. All it moves is throttle and rudder.
class AIShipController : public BehaviourTreeExecutor {
public:
    static const std::vector<Ref<AIShipController>>& ActiveAIControllers();

    // After so many seconds of the battle, whatever becomes of the ship.
    static void MakeActionWithDelay(std::function<void()> action, float delay);

    ShipController& Ship() const { return *_ship; }
    ShipMovement& MovementController() const;
    ironwake::ShipBlackboard& ShipBlackboard() const;

    // One turn of thought. A dead ship has none.
    void UpdateAI();

    // Skill, from 0 to 1.
    float IQ() const { return _iq; }
    void SetIQ(float value) { _iq = Clamp01(value); }
    bool LowIQ() const { return _iq <= MAX_LOW_IQ; }
    float LerpByIQ(Vec2 range) const { return Lerp(range.x, range.y, _iq); }
    float RandomizedLerpByIQ(Vec2 range, float minValue) const;

    // A target on land is replaced, on the blackboard too, by the nearest open water.
    MoveResult MoveToPosition(Vec3 targetPosition, float stopDistance, float speed);
    void MoveToDirection(Heading heading);

    Heading ApplySeparation(Heading heading) const;
    Heading ApplyLocalAvoidance(Heading heading) const;
    PingHit PingSensor() const;

    // A point at `radius` from the target, on this ship's side of it but swung round, so that the ship circles.
    Vec3 GetNearestPositionAroundTarget(Vec3 targetPosition, float radius, bool clockWise) const;

protected:
    void Wake() override;
    void OnDestroy() override;

    std::unique_ptr<BehaviourTree> BuildBehaviourTree() override;
    std::unique_ptr<Blackboard> BuildBlackboard() override;
    virtual void OnBecameDead() {}

private:
    static constexpr float MAX_LOW_IQ = 0.3f;

    void MakeForOpenWater(float speed);

    Ref<ShipController> _ship;
    StuckDetector _stuck;
    float _iq = 0;
};

// Gives two helmsmen a frame their turn, and none while the battle stands still.
class AIScheduler final : public Scheduler<AIScheduler, AIShipController> {
private:
    float _objectsPerFrame() const override { return 2; }
    void UpdateObject(AIShipController& controller) override;
};

}  // namespace ironwake
