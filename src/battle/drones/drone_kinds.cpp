/*
 * Defines what three kinds of drone do once the base class has set their target and position: one
 * explodes, one shoots, one earns. The first two need a proper target, while the miner only counts
 * time. Wake reads the settings or weapon stats once, after the base class has woken.
 */
#include "battle/drones/drone_kinds.h"

#include "battle/damage/entity_effects.h"
#include "battle/player/player_units_state.h"
#include "battle/projectiles/projectile.h"
#include "battle/projectiles/projectile_pool.h"
#include "battle/stage/battle_effects.h"
#include "battle/weapons/weapon_controller.h"
#include "engine/assets/component_type.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/scene/time.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/ironwake_settings_module.h"

namespace ironwake {

REGISTER_COMPONENT(KamikadzeDrone);
REGISTER_COMPONENT(MachinegunDrone);
REGISTER_COMPONENT(MiningDrone);

void KamikadzeDrone::Act() {
    // The distance is to the station beside the target, not to the target itself.
    if (!InAction() || DistanceToTarget() >= _explosionRadius) return;

    HitInfo blast(EffectType::Torpedo, Power, DamageDealerType::Drone);
    blast.Position = Object().Position();
    Target()->ApplyHit(blast);
    if (_battleEffects) _battleEffects->PlayDamageEffect(blast);
    // Its own death comes last, once the target has been hit and the blast shown.
    SetHealth(0);
}

void MachinegunDrone::Wake() {
    DroneController::Wake();
    _weaponDef = _definitions->WeaponStatsIronwakes.At(_weaponDefId);
}

void MachinegunDrone::Act() {
    // A cooldown of 0.25 allows up to four shots a second.
    if (InAction() && IsDroneInPosition() && Time::Now() >= _lastShotTime + _shotCooldown) Shoot();
}

// Needs at least one fire pivot. With two, shots leave from 0, 1, 0 and so on.
void MachinegunDrone::Shoot() {
    const SceneObject& pivot = *FirePivots.at(_firepoint);
    _firepoint = (_firepoint + 1) % FirePivots.size();

    const Vec3 position = Object().Position();
    // Aim and velocity are reckoned from the drone's body, though the projectile starts at the
    // pivot.
    const Vec3 aim = WeaponController::GetShootingPointWithPrediction(position, Target(), _weaponDef.Speed,
                                                                      WeaponController::kAmidships);
    const Vec3 offset = Target()->GetScatterOffset(Random::Range(0.2f, 0.8f));
    const Vec3 velocity = Normalized(aim - position) * _weaponDef.Speed;

    _projectilePool->GetProjectile(_weaponDef.ProjectileId, pivot.Position(), LookRotation(velocity))
        .Init(Target(), offset, velocity, _weaponDef, RollHit(), TeamId);
    _lastShotTime = Time::Now();
    PlaySound();
}

// Power is for a full round of the pivots: with Power 12 and three of them a shot deals 4, or 8
// when a critical doubles it. A CriticalHit effect of 0.15 lifts a chance of 10 to 25.
HitInfo MachinegunDrone::RollHit() const {
    const bool isCritical = RollCritical(CriticalChance + Effects.Bonus(EffectCriticalHit::kId, CriticalChance));
    const double amount = isCritical ? Power * _weaponDef.CriticalMultiplier : Power;
    HitInfo hit(amount / static_cast<double>(FirePivots.size()), DamageDealerType::Drone);
    hit.IsCritical = isCritical;
    return hit;
}

void MiningDrone::Wake() {
    DroneController::Wake();
    _miningPeriod = _settings->MiningDronePeriod();
}

void MiningDrone::Act() {
    // The timer must pass the period, not just reach it. It restarts from 0, so time beyond the
    // period isn't carried over.
    if (_miningTimer > static_cast<float>(_miningPeriod)) {
        Mine();
        _miningTimer = 0;
    }
    _miningTimer += Time::Delta();
}

void MiningDrone::Mine() {
    const UnitState* unit = _calculator->GetUnitState(_unitsState->UnitStates, Model.ModelId);
    // Without a state for this unit there is neither reward nor sound, yet the timer still
    // restarts.
    if (!unit) return;
    SharedLogicCommand::RewardModule::AddMiningReward(*unit);
    PlaySound();
}

}  // namespace ironwake
