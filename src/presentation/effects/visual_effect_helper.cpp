/*
 * Starts the battle's effects and, where the caller has to deal with one further, hands back a
 * reference to it. Most methods follow one order: take a pooled instance by name, set its place,
 * scale or target, then play it. The heal shields are left to their own classes, which do all of
 * this in PlayOn. The laser alone may go on with an instance that the caller already holds.
 */
#include "presentation/effects/visual_effect_helper.h"

#include "battle/ships/ship_controller.h"
#include "engine/math/rotation.h"
#include "presentation/effects/drones/drone_laser_effect.h"
#include "presentation/effects/laser_effect.h"
#include "presentation/effects/particle_effects.h"
#include "presentation/effects/shields/heal_shield_effects.h"
#include "presentation/effects/ships/respawn_effects.h"
#include "presentation/effects/trail_effect.h"

namespace ironwake {
namespace {

// Types without a case of their own share the rocket's effect. That would include None, which
// PlayDamageEffect sorts out beforehand.
std::string_view HitEffectName(EffectType type) {
    switch (type) {
        case EffectType::Torpedo: return "TorpedoHit";
        case EffectType::Laser: return "LaserHit";
        case EffectType::Mine: return "MineHit";
        default: return "RocketHit";
    }
}

// Places the effect but does not start it, so that a caller can still change its scale or rotation
// before Play. GetEffect throws for a missing template, which is why the result is used without a
// test.
ParticleEffect& ParticlesAt(std::string_view name, Vec3 position) {
    ParticleEffect& effect = *VisualEffect::GetEffect<ParticleEffect>(name);
    effect.Object().SetPosition(position);
    return effect;
}

}  // namespace

void VisualEffectHelper::PlayDamageEffect(const HitInfo& hitInfo) {
    // A position at or very near the world's origin counts as not given, so such a hit shows
    // nothing.
    if (hitInfo.EffectType == EffectType::None || Approximately(hitInfo.Position, Vec3(0))) return;
    ParticlesAt(HitEffectName(hitInfo.EffectType), hitInfo.Position).Play();
}

void VisualEffectHelper::PlayDestroyEffect(ShipController& ship) {
    // A ship without an owner gets the ordinary splash.
    const bool isBoss = ship.Model.ShipOwner && ship.Model.ShipOwner->CommandsBoss();
    ParticlesAt(isBoss ? "Big_ShipDestroySplash" : "ShipDestroySplash", ship.Object().Position()).Play();
}

void VisualEffectHelper::PlayDestroyEffect(SceneObject& drone) {
    constexpr float kDroneScale = 0.25f;

    ParticleEffect& effect = ParticlesAt("RocketHit 1", drone.Position());
    // The scale stays on the instance when it returns to its pool. Ordinary rocket hits keep their
    // size because "RocketHit" is a different name and so a different pool.
    effect.Object().SetLocalScale(Vec3(kDroneScale));
    effect.Play();
}

void VisualEffectHelper::PlayRespawnEffect(SceneObject& target, Ref<ViewRail> viewRail) {
    const auto effect = VisualEffect::GetEffect<ShipRespawnEffect>("ShipRespawn");
    // Both fields are written on each call, since a reused instance still holds those of its last
    // run.
    effect->Target = target;
    effect->ViewRail = viewRail;
    effect->Play();
}

void VisualEffectHelper::PlayWaterHitEffect(Vec3 position) {
    ParticlesAt("WaterHit", Flat(position)).Play();
}

void VisualEffectHelper::PlayWaterHitSmallEffect(Vec3 position) {
    ParticlesAt("WaterHitSmall", Flat(position)).Play();
}

void VisualEffectHelper::PlayOpenChestEffect(Vec3 position) {
    ParticlesAt("OpenChest", position).Play();
}

void VisualEffectHelper::ChestRespawnEffect(SceneObject& chest) {
    const auto effect = VisualEffect::GetEffect<MineJumpRespawnEffect>("RespawnChestEffect");
    effect->Target = chest;
    effect->Play();
}

void VisualEffectHelper::PlayShootEffect(std::string_view effectName, const SceneObject& muzzle) {
    const auto effect = VisualEffect::GetEffect<FireEffect>(effectName);
    // Takes the muzzle's pose as it is now; the effect is not attached to it.
    effect->Object().SetPose(muzzle.Position(), muzzle.Rotation());
    effect->Play();
}

void VisualEffectHelper::PlaySurfaceHitEffect(std::string_view effectName, Vec3 position, Vec3 normal) {
    ParticleEffect& effect = ParticlesAt(effectName, position);
    // Turns the effect's up axis onto the surface's normal. A level surface needs no turn, and on
    // a wall that faces +x the effect points along +x.
    effect.Object().SetRotation(FromToRotation(kUp, normal));
    effect.Play();
}

Ref<ITrail> VisualEffectHelper::PlayTrailEffect(std::string_view effectName, SceneObject& parent) {
    const auto effect = VisualEffect::GetEffect<TrailEffect>(effectName);
    effect->Attach(parent);
    effect->Play();
    return effect;
}

Ref<IDroneBeam> VisualEffectHelper::PlayDroneBeam(std::string_view effectName) {
    const auto effect = VisualEffect::GetEffect<DroneLaserEffect>(effectName);
    effect->Play();
    return effect;
}

// A beam that has ended by itself may be another laser's by now.
Ref<ILastingEffect> VisualEffectHelper::PlayLaserEffect(Ref<ILaserSource> laser, Ref<ILastingEffect> held,
                                                        float spawnLag) {
    Ref<LaserEffect> effect = held.As<LaserEffect>();
    // Say laser A's beam has ended and the pool gave it to laser B. A's old handle then fails the
    // test, and A gets another instance while B's is left alone.
    if (!effect || !effect->IsShowing(laser)) effect = VisualEffect::GetEffect<LaserEffect>("LaserEffect");
    // A beam that is still showing is restarted. Its earlier run has to end first, because
    // VisualEffect::Play starts a routine without stopping those already running.
    effect->StopAllRoutines();
    effect->Init(laser, spawnLag);
    effect->Play();
    return effect;
}

float VisualEffectHelper::PlayHealShieldAppear(ShipController& ship) {
    // The caller gets only the delay, read from the effect that was just started, and no handle to
    // the effect.
    return HealShieldAppearEffect::PlayOn(ship)->ApplyDelay;
}

Ref<ILastingEffect> VisualEffectHelper::PlayHealShieldApplied(ShipController& ship) {
    return HealShieldAppliedEffect::PlayOn(ship);
}

void VisualEffectHelper::PlayHealShieldDisappear(ShipController& ship) {
    HealShieldDisappearEffect::PlayOn(ship);
}

}  // namespace ironwake
