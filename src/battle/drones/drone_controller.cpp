/*
 * Gives drones of both sides their common life. Setup picks the side's model, the owner, a target
 * and a station; after that each frame renews the target, lets the patrol move the station, passes
 * the goal to the movement controller and lets the kind act. A station is an offset from the aim
 * point, so it travels with the target. A drone dies with its owner.
 */
#include "battle/drones/drone_controller.h"

#include <algorithm>

#include "battle/damage/enemy_kills.h"
#include "battle/drones/drone_movement_controller.h"
#include "battle/flow/enemy_waves_manager.h"
#include "battle/player/player_units_state.h"
#include "battle/ships/ship_controller.h"
#include "battle/stage/battle_effects.h"
#include "foundation/math/random_choice.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/constants.h"

namespace ironwake {
namespace {

constexpr float kLeastStationRadius = 3;
constexpr float kAimTowardsCenter = 0.1f;

// Shuffles a copy, so the waves keep their own order. Null when nobody suitable is alive.
Ref<Damagable> RandomLivingEnemy(const EnemyWavesManager& waves) {
    std::vector<Ref<Damagable>> enemies = waves.EnemiesDamageableList.Items();
    ShuffleUtils::Shuffle(enemies);
    for (const Ref<Damagable>& enemy : enemies) {
        if (enemy && !enemy->IsDead() && enemy->TeamId == kEnemyTeam) return enemy;
    }
    return nullptr;
}

}  // namespace

void DroneController::UsePlayerModel(Ref<ShipController> owner) {
    // Init comes first because the lookups below use the ModelId that it sets.
    Init(_playerModel, owner);
    const std::vector<UnitState>& units = _unitsState->UnitStates;
    Power = _calculator->GetDronePower(units, Model.ModelId, true, true);
    CriticalChance = _calculator->GetDroneCriticalChance(units, Model.ModelId, true, true);
    SetHealthInfo({.Health = _calculator->GetDroneHealth(units, Model.ModelId, true, true)}, true);
}

// Sets no critical chance, which stays at its default of 0.
void DroneController::UseAiModel(Ref<ShipController> owner, const std::string& defId) {
    Init(_aiModel, owner);
    Power = _calculator->GetAIDronePower(defId);
    SetHealthInfo({.Health = _calculator->GetAIDroneHealth(defId)}, true);
}

void DroneController::Init(const DroneModel& model, Ref<ShipController> owner) {
    Model = model;
    Owner = owner;
    // A drone without an owner counts as an enemy.
    TeamId = owner && owner->IsLocalPlayer ? kPlayerTeam : kEnemyTeam;
    if (owner) _ownerDeath = Listen(owner->OnDestroyed, &DroneController::OnOwnerDestroyed);

    _moveController = GetComponent<DroneMovementController>();
    _moveController->MaxVelocity = Model.MaxVelocity;

    // The target must be known before a station is chosen, because both the side and the distance
    // depend on it.
    TryUpdateTarget();
    _patrolTask.reset();
    if (Model.CanPatrol) {
        _patrolTask.emplace();
    } else {
        ChooseStation();
    }
}

void DroneController::OnDisable() {
    Damagable::OnDisable();
    // Ends the subscription, so that the owner's death no longer reaches a disabled drone.
    _ownerDeath.Reset();
    StopAttack();
}

void DroneController::Update() {
    Damagable::Update();

    // The object of a drone that was shot down lasts to the end of the frame.
    if (IsDead()) return;
    // The order matters: the position follows from the target and the patrol's offset, and Act
    // measures its distance to the position set in this frame.
    TryUpdateTarget();
    if (_patrolTask) _patrolTask->Step(*this);
    SetDronePositions();
    Act();
}

// A hunter that waits by the player's ship keeps looking for enemies.
bool DroneController::ShouldChangeTarget() const {
    if (!_target || _target->IsDead()) return true;
    // The owner stands in when there is no proper target, and this line tells the two apart. A
    // drone of type Owner matches neither case and keeps its target until that dies.
    return Model.TargetType == (_target->IsLocalPlayer ? DroneTargetType::AIShip : DroneTargetType::PlayerShip);
}

void DroneController::TryUpdateTarget() {
    if (!ShouldChangeTarget()) return;

    if (Model.TargetType == DroneTargetType::AIShip) {
        const Ref<EnemyWavesManager> waves = EnemyWavesManager::Instance();
        if (!waves) return;
        _target = RandomLivingEnemy(*waves);
    } else if (Model.TargetType == DroneTargetType::PlayerShip) {
        _target = ShipController::LocalPlayerShip;
    }
    // Reached with nothing suitable found, and also by drones of type Owner, for which neither
    // branch above chooses anyone.
    if (ShouldChangeTarget()) _target = Owner;
}

// An attacker takes the target's port flank, and all others any place around it.
void DroneController::ChooseStation() {
    const bool isAttacking = InAction() && Model.TargetType != DroneTargetType::Owner;
    // With a TargetDistance of 5 the attacker's offset centres 10 to port and strays up to 5 from
    // there, so it starts out 5 to 15 from the aim point.
    const Vec3 offset = isAttacking
                            ? (Random::InsideUnitSphere() - 2.0f * _target->Object().Right()) * Model.TargetDistance
                            : Random::OnUnitSphere() * StationRadius();
    _targetMoveOffset = offset + WithY(Object().Forward() * Model.PositionOffset, offset.y);
}

void DroneController::SetDronePositions() {
    if (!_target) return;
    const Vec3 aim = AimPoint();
    const Vec3 station = aim + _targetMoveOffset;
    // The limits are world heights, not heights above the target: with the defaults of 1 and 3, a
    // station at 7 comes down to 3.
    _moveController->TargetMovePosition = WithY(station, Clamp(station.y, Model.MinHeight, Model.MaxHeight));
    _moveController->TargetViewPosition = aim;
}

// Needs a target; callers check for one first.
Vec3 DroneController::AimPoint() const {
    return _target->GetClosestShootingPoint(Object().Position(), kAimTowardsCenter);
}

float DroneController::DistanceToTarget() const {
    return Distance(Object().Position(), _moveController->TargetMovePosition);
}

bool DroneController::IsDroneInPosition() const {
    // The least radius keeps a small distance from making the station too hard to hold: a
    // TargetDistance of 2 still allows anything under 3.
    return DistanceToTarget() < std::max(kLeastStationRadius, StationRadius());
}

float DroneController::GetPatrolWaitTime() const {
    return Random::Range(Model.MinPatrolTime, Model.MaxPatrolTime);
}

// Lets go of the owner before dying, so this runs once. An enemy drone lost this way is credited
// like one that was shot down.
void DroneController::OnOwnerDestroyed() {
    _ownerDeath.Reset();
    KillEntity();
}

void DroneController::KillEntity() {
    // Must precede the base call, which carries out the death: the credit relies on the waves
    // still knowing this enemy.
    if (TeamId == kEnemyTeam) CreditKill(*this, Constants::ChallengeParammeteres::Unit);
    Damagable::KillEntity();
    StopAttack();
}

// Shows the hit at the drone's centre instead of the point struck. Only a copy is changed.
void DroneController::ApplyHitEffect(const HitInfo& hitInfo) {
    HitInfo onBody = hitInfo;
    onBody.Position = Object().Position();
    Damagable::ApplyHitEffect(onBody);
}

void DroneController::PlayDestroyEffect() {
    if (_battleEffects) _battleEffects->PlayDestroyEffect(Object());
}

void DroneController::PlaySound() {
    if (_sounds && !_sound.empty()) _sounds->PlaySound3D(_sound, Object().Position());
}

}  // namespace ironwake
