/*
 * Runs the drones that work through a continuous beam. In each frame the base class checks for
 * work and position, keeps the beam aimed and hands the frame's time to the kind, which heals,
 * repairs or burns. Losing the work or the position stops the beam, and a new one starts later.
 */
#include "battle/drones/beam_drones.h"

#include "battle/damage/entity_effects.h"
#include "battle/stage/battle_effects.h"
#include "engine/assets/component_type.h"
#include "engine/scene/time.h"
#include "shared_logic/modules/ironwake_settings_module.h"

namespace ironwake {

REGISTER_COMPONENT(HealingDrone);
REGISTER_COMPONENT(ArmorerDrone);
REGISTER_COMPONENT(AttackingDrone);

// The beam comes first: the work may end the battle, and this drone's part in it.
void BeamDrone::Act() {
    if (!HasWork() || !IsDroneInPosition()) return StopAttack();
    ShowBeam();
    // HitInfo raises small amounts to 1, so without these tests a frame of no length would still
    // hurt an enemy.
    if (Power > 0 && Time::Delta() > 0) Work(*Target(), Time::Delta());
}

void BeamDrone::ShowBeam() {
    // Only a new beam plays the sound; later frames just aim it again.
    if (!_laser && _battleEffects) {
        _laser = _battleEffects->PlayDroneBeam(_beamEffect);
        PlaySound();
    }
    if (_laser) _laser->Aim(FirePivots.at(0)->Position(), AimPoint());
}

void BeamDrone::StopAttack() {
    // The field is emptied first, so stopping again does nothing.
    if (const Ref<IDroneBeam> beam = std::exchange(_laser, {})) beam->Stop();
}

void HealingDrone::Work(Damagable& target, float seconds) {
    // With Power 10 and an active bonus of 0.5 it heals 15 points a second.
    target.ApplyHill((Power + Effects.Bonus(EffectDamageControl::kId, Power)) * seconds);
}

void ArmorerDrone::Work(Damagable& target, float seconds) {
    target.RepairArmor(Power * seconds);
}

void AttackingDrone::Work(Damagable& target, float seconds) {
    constexpr double kCriticalMultiplier = 2;

    const bool isCritical = RollCritical(CriticalChance);
    HitInfo hit(Power * seconds * (isCritical ? kCriticalMultiplier : 1), DamageDealerType::Drone);
    hit.IsCritical = isCritical;
    hit.Position = AimPoint();
    target.ApplyHit(hit);

    // Each frame replaces the mark with a fresh one. It therefore doesn't stack, and it runs out
    // one lifetime after the last burn.
    if (const EntityEffect* heavyLaser = Effects.GetEffect(EffectHeavyLaser::kId)) {
        const double endTime = Time::Now() + _settings->HeavyLaserEffectLifetime();
        target.Effects.AddEffect(std::make_unique<DeffectHeavyLaser>(heavyLaser->EffectValue, endTime));
    }
}

}  // namespace ironwake
