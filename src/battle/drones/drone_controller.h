#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/damage/damagable.h"
#include "battle/drones/patrol.h"

namespace ironwake {

class DroneMovementController;
class IBattleSounds;
class PlayerUnitsState;

// Whom a drone works on: its own ship, any enemy of the player, or the player's ship.
enum class DroneTargetType { Owner, AIShip, PlayerShip };

// How a drone behaves for one of the two sides.
struct DroneModel {
    DroneTargetType TargetType = DroneTargetType::Owner;

    // The entity that its stats, upgrades and skills are filed under, such as "LaserDrone".
    std::string ModelId;
    float MinHeight = 1;
    float MaxHeight = 3;

    // How far it keeps from its target, and from its owner while it has none.
    float TargetDistance = 5;
    float HoldingDistance = 5;
    Vec3 PositionOffset{0};

    // Otherwise it keeps its first station.
    bool CanPatrol = false;
    float MinPatrolTime = 0;
    float MaxPatrolTime = 0;
    float MaxVelocity = 10;

    static void Fields(auto& self, auto&& field) {
        field("targetType", self.TargetType);
        field("modelId", self.ModelId);
        field("minHeight", self.MinHeight);
        field("maxHeight", self.MaxHeight);
        field("targetDistance", self.TargetDistance);
        field("holdingDistance", self.HoldingDistance);
        field("positionOffset", self.PositionOffset);
        field("canPatrol", self.CanPatrol);
        field("minPatrolTime", self.MinPatrolTime);
        field("maxPatrolTime", self.MaxPatrolTime);
        field("maxVelocity", self.MaxVelocity);
    }
};

// A small flyer of either side. It chooses a target and takes up a station near it; what it does there is up to its
// kind. Whoever makes one calls UsePlayerModel or UseAiModel at once.
class DroneController : public Damagable, private IPatroller {
public:
    static void Fields(auto& self, auto&& field) {
        field("playerModel", self._playerModel);
        field("aiModel", self._aiModel);
        field("firePivots", self.FirePivots);
        field("sound", self._sound);
    }

    DroneModel Model;
    Ref<ShipController> Owner;
    std::vector<Ref<SceneObject>> FirePivots;

    // Points a second for a beam, and otherwise the damage of a round of shots or of the blast.
    double Power = 0;

    // In percent.
    double CriticalChance = 0;

    // Both also refill its health.
    void UsePlayerModel(Ref<ShipController> owner);
    void UseAiModel(Ref<ShipController> owner, const std::string& defId);

    // It has a living target of the kind that it is after.
    bool InAction() const { return !ShouldChangeTarget(); }
    Ref<Damagable> Target() const { return _target; }

    // To its station, not to the target itself.
    float DistanceToTarget() const;
    bool IsDroneInPosition() const override;

    void KillEntity() override;

protected:
    void OnDisable() override;

    // The kind's work, in every frame of its life.
    virtual void Act() = 0;
    virtual void StopAttack() {}

    // The nearest point of the target.
    Vec3 AimPoint() const;
    void PlaySound();

    Injected<PlayerUnitsState> _unitsState;

private:
    void Update() final;
    void ApplyHitEffect(const HitInfo& hitInfo) override;
    void PlayDestroyEffect() override;

    void Init(const DroneModel& model, Ref<ShipController> owner);
    void OnOwnerDestroyed();

    bool ShouldChangeTarget() const;
    void TryUpdateTarget();

    float StationRadius() const { return InAction() ? Model.TargetDistance : Model.HoldingDistance; }
    float GetPatrolWaitTime() const override;
    void ChooseStation() override;
    void SetDronePositions();

    DroneModel _playerModel;
    DroneModel _aiModel;
    std::string _sound;

    Ref<Damagable> _target;
    Ref<DroneMovementController> _moveController;
    Vec3 _targetMoveOffset{0};
    std::optional<Patrol> _patrolTask;
    Subscription _ownerDeath;
    Injected<IBattleSounds> _sounds;
};

}  // namespace ironwake
