/*
 * Turns the decisions of a behaviour tree into throttle and rudder. The scheduler calls UpdateAI,
 * which ticks the tree; MoveToPosition plots a path on the navigation mesh, picks a corner ahead,
 * bends the heading away from neighbours and then from obstacles, and hands it to MoveToDirection,
 * which sets the controls. Wake must come before any of this, since it builds the tree and fetches
 * the ship. It also enters the controller in a global list and in the scheduler, and OnDestroy
 * takes it out of both.
 */
#include "battle/ai/ai_ship_controller.h"

#include "base/log.h"
#include "battle/ai/ship_trees.h"
#include "battle/flow/game_manager.h"
#include "battle/ships/ship_controller.h"
#include "battle/ships/ship_movement.h"
#include "engine/assets/component_type.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics.h"
#include "foundation/resources/layers_and_tags.h"

namespace ironwake {
namespace {

constexpr float TARGET_ANGLE = 30;

// Seconds: a course begins where the ship will be, and the lookout sees as far as it will sail.
constexpr float MOVE_PREDICTION_TIME = 2;
constexpr float HIT_PREDICTION_TIME = 12;

constexpr float SEPRATION_RADIUS = 15;
constexpr float SEPRATION_STEER_INTENSITY = 0.45f;
constexpr float SEPARATION_STOP_INTENSITY = 1.75f;

constexpr float kTargetPositionDistances[] = {10, 30, 100};
constexpr float kOpenWaterSearchRadius = 30;

struct Helmsmen {
    std::vector<Ref<AIShipController>> All;
};

// Tries the small radius first, so that a nearby point wins over a far one. If no radius finds
// water the source comes back unchanged, and a path to it may fail again.
Vec3 SampleNavmeshPoint(Vec3 source) {
    for (const float radius : kTargetPositionDistances) {
        if (const std::optional<Vec3> point = Navigation::SamplePosition(source, radius)) return *point;
    }
    return source;
}

struct PathPoint {
    Vec3 Position;
    bool IsFinal = false;
};

// The first corner that lies at least so far along the path, or else the last.
PathPoint GetPointAlongPath(const std::vector<Vec3>& corners, float distance) {
    // The last corner is left out of the loop so that only it is reported as final. With corners
    // 10 and then 40 apart and a distance of 20, the first leg leaves 10 to go, and the last
    // corner is returned. The path must have at least one corner.
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        distance -= Distance(corners[i - 1], corners[i]);
        if (distance <= 0) return {corners[i], false};
    }
    return {corners.back(), true};
}

}  // namespace

REGISTER_COMPONENT(AIScheduler);

void AIScheduler::UpdateObject(AIShipController& controller) {
    if (GameManager::GameInProgress()) controller.UpdateAI();
}

const std::vector<Ref<AIShipController>>& AIShipController::ActiveAIControllers() {
    return Global<Helmsmen>().All;
}

void AIShipController::MakeActionWithDelay(std::function<void()> action, float delay) {
    if (action) GameManager::Instance()->CallAfter(delay, std::move(action));
}

void AIShipController::Wake() {
    // The base class builds the tree and its blackboard, which must exist before the scheduler can
    // give this ship a turn.
    BehaviourTreeExecutor::Wake();
    Global<Helmsmen>().All.push_back(this);
    AIScheduler::Instance()->Register(this);
    _ship = GetComponent<ShipController>();
    WhileAlive(_ship->OnDestroyed, &AIShipController::OnBecameDead);
}

void AIShipController::OnDestroy() {
    // The list or the scheduler may already be gone at this point, so each is looked up and tested
    // first.
    if (Helmsmen* helmsmen = ExistingGlobal<Helmsmen>()) std::erase(helmsmen->All, Ref(this));
    if (const Ref<AIScheduler> scheduler = AIScheduler::Instance()) scheduler->Unregister(this);
}

std::unique_ptr<BehaviourTree> AIShipController::BuildBehaviourTree() {
    return BTBuilder::Instance().Build();
}

std::unique_ptr<Blackboard> AIShipController::BuildBlackboard() {
    return std::make_unique<ironwake::ShipBlackboard>();
}

ShipMovement& AIShipController::MovementController() const {
    return *_ship->Model.MovementController;
}

ShipBlackboard& AIShipController::ShipBlackboard() const {
    // The cast throws std::bad_cast for any other blackboard, so a subclass that overrides
    // BuildBlackboard must still return a ShipBlackboard.
    return dynamic_cast<ironwake::ShipBlackboard&>(*Tree().Blackboard);
}

void AIShipController::UpdateAI() {
    if (IsActiveAndEnabled() && !_ship->IsDead()) UpdateBT();
}

float AIShipController::RandomizedLerpByIQ(Vec2 range, float minValue) const {
    return Random::Range(minValue, LerpByIQ(range));
}

MoveResult AIShipController::MoveToPosition(Vec3 targetPosition, float stopDistance, float speed) {
    const Vec3 start = Object().Position() + MovementController().GetVelocity() * MOVE_PREDICTION_TIME;
    NavMeshPath path = Navigation::CalculatePath(start, targetPosition);
    if (!path) {
        const Vec3 reachable = SampleNavmeshPoint(targetPosition);
        path = Navigation::CalculatePath(start, reachable);
        if (!path) {
            MakeForOpenWater(speed);
            return MoveResult::NoPath;
        }
        // Storing the reachable point lets a later call that reads the blackboard plot its path at
        // the first attempt.
        ShipBlackboard().MoveDestination = reachable;
    }
    // A single corner gives no direction to steer in.
    if (path.Corners.size() < 2) return MoveResult::NoPath;

    // Corners closer than half a ship's length along the path are skipped, so the ship does not
    // steer for a point it is already upon.
    const PathPoint point = GetPointAlongPath(path.Corners, _ship->Model.ShipLength * 0.5f);
    if (point.IsFinal && Distance(start, point.Position) < stopDistance) {
        MovementController().AllStop();
        return MoveResult::Reached;
    }
    // Avoidance comes last, so an obstacle ahead can still override the course and reverse the
    // speed that separation left.
    MoveToDirection(ApplyLocalAvoidance(ApplySeparation({Normalized(point.Position - start), speed})));
    return MoveResult::UnderWay;
}

void AIShipController::MakeForOpenWater(float speed) {
    const Vec3 center = _ship->CenterPosition();
    // The search starts from the ship itself, not from its target. The heading skips separation
    // and avoidance, and if no water is found the controls stay as they were.
    if (const std::optional<Vec3> water = Navigation::SamplePosition(center, kOpenWaterSearchRadius)) {
        MoveToDirection({*water - center, speed});
    }
}

void AIShipController::MoveToDirection(Heading heading) {
    _stuck.CheckStuck(*_ship);

    ShipMovement& movement = MovementController();
    // The sine of the angle to the course: 0 when it lies dead ahead or dead astern, 1 when it
    // lies square to the right.
    const float turn = Dot(Normalized(heading.Direction), Object().Right());
    if (const std::optional<float> throttle = _stuck.EscapeThrottle()) {
        movement.SetThrottle(*throttle);
        // A negative escape throttle also reverses the rudder, which keeps the bow swinging
        // towards the course while the ship goes astern.
        movement.SetRudder(Sign(turn) * *throttle);
    } else {
        movement.SetThrottle(heading.Speed);
        movement.SetRudder(turn);
    }
}

// The ship turns away from its neighbours, and slows only for those ahead.
Heading AIShipController::ApplySeparation(Heading heading) const {
    Vec3 push(0);
    for (const Ref<ShipController>& other : ShipController::ActiveShips()) {
        const Vec3 offset = other->Object().Position() - Object().Position();
        const float distance = Length(offset);
        // The push grows as the gap closes: a neighbour at a distance of 5 out of 15 adds about
        // 0.67, one at 15 adds nothing.
        if (distance < SEPRATION_RADIUS) push -= Normalized(offset) * (1 - distance / SEPRATION_RADIUS);
    }

    const float strength = Clamp01(Length(push));
    const Vec3 away = Normalized(push);
    // Positive only when the push points backwards, that is, when the neighbours are ahead. With a
    // strength of 0.4 straight ahead the speed falls to 1 - 1.75 * 0.4 = 0.3 of what was asked.
    const float headOn = Clamp01(-Dot(Object().Forward(), away));
    return {Slerp(heading.Direction, away, strength * SEPRATION_STEER_INTENSITY),
            heading.Speed * Clamp01(1 - SEPARATION_STOP_INTENSITY * strength * headOn)};
}

Heading AIShipController::ApplyLocalAvoidance(Heading heading) const {
    const PingHit ping = PingSensor();
    return {Slerp(heading.Direction, Normalized(Flat(ping.Normal)), ping.Danger),
            heading.Speed * (1 - 2 * ping.Danger)};
}

PingHit AIShipController::PingSensor() const {
    if (!_ship) {
        Log::Error("Ship controller is null for this AI.");
        return {};
    }
    const float speed = MovementController().Speed();
    const float reach = speed * HIT_PREDICTION_TIME;
    // A ship that lies still or goes astern looks for nothing, and the divisions below never meet
    // a zero speed or reach.
    if (reach <= 0) return {};

    const std::optional<RaycastHit> hit =
        Physics::SphereCast({Object().Position(), Object().Forward()}, _ship->Model.ShipWidth, reach,
                            LayersAndTags::Masks().PhysicalObstacles);
    if (!hit) return {};

    // A ship that comes the other way is more of a danger, and one that sails ahead less.
    const float approach = hit->Body ? -Dot(hit->Body->Velocity, MovementController().GetVelocity()) / speed : 0;
    // An obstacle at half the reach has a danger of 0.5. A body coming head-on at the ship's own
    // speed or faster raises that to 1, and one sailing ahead as fast lowers it to 0.
    return {hit->Normal, Clamp01(1 - hit->Distance / reach + Clamp(approach, -1, 1) * 0.5f)};
}

Vec3 AIShipController::GetNearestPositionAroundTarget(Vec3 targetPosition, float radius, bool clockWise) const {
    const Vec3 direction = Normalized(targetPosition - Object().Position());
    const float side = Sign(Dot(direction, Object().Right()));
    // Which way the swing goes depends on the side on which the target lies as well as on
    // clockWise. At a radius of 100 the 30 degrees move the point about 52 from the one straight
    // between ship and target.
    const Quat swing = AngleAxis((clockWise ? side : -side) * TARGET_ANGLE, kUp);
    return targetPosition - swing * direction * radius;
}

}  // namespace ironwake
