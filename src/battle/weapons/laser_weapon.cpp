/*
 * Fires a laser that applies its hit at once and then shows a beam for `ChargeTime`. The shot
 * picks its victim from who owns the weapon and how it is aimed, while every update casts a ray
 * from the muzzle to find where the beam ends.
 */
#include "battle/weapons/laser_weapon.h"

#include "battle/ships/ship_controller.h"
#include "battle/stage/battle_camera.h"
#include "engine/assets/component_type.h"
#include "engine/physics/physics.h"
#include "engine/render/ribbons/line_renderer.h"
#include "foundation/resources/layers_and_tags.h"

namespace ironwake {

REGISTER_COMPONENT(LaserWeapon);

void LaserWeapon::Update() {
    Weapon::Update();
    if (EffectLineRenderer) EffectLineRenderer->Points = {Muzzle().Position(), TargetPosition()};
    UpdateRayEndPosition();
}

void LaserWeapon::UpdateRayEndPosition() {
    const Ray ray{Muzzle().Position(), Muzzle().Forward()};
    const auto hit = Physics::Raycast(ray, WeaponDef.Range, LayersAndTags::Masks().Damagable);
    // With nothing hit, the beam runs to its full range.
    RayEndPosition = hit ? hit->Point : ray.PointAt(WeaponDef.Range);
}

void LaserWeapon::Shot() {
    // Set before the effect starts, so that the beam first points at the target; the next update
    // replaces it with the ray's end.
    RayEndPosition = TargetPosition();
    StartRoutine(ShotProcess());
}

Routine LaserWeapon::ShotProcess() {
    PlayShotVisualEffect(0);
    // Without a victim the beam still shows, but no hit is rolled.
    if (const Ref<Damagable> victim = Victim()) {
        HitInfo hit = RollHit(EffectType::Laser);
        hit.Position = victim->Object().Position();
        victim->ApplyHit(hit);
    }
    co_await Seconds(ChargeTime);
    StopBeam();
}

Ref<Damagable> LaserWeapon::Victim() const {
    if (!OwnerShipController()->IsLocalPlayer) return ShipController::LocalPlayerShip;
    return IsHandAimed() ? IBattleCamera::Current->SavedDamageable : TargetDamageable;
}

void LaserWeapon::OnGenerationFinished() {
    StopAllRoutines();
    StopBeam();
}

void LaserWeapon::PlayShotVisualEffect(float spawnLag) {
    if (_battleEffects) _LaserEffect = _battleEffects->PlayLaserEffect(this, _LaserEffect, spawnLag);
}

void LaserWeapon::StopBeam() {
    // The handle is emptied before the stop, so a second call does nothing and the pooled effect
    // is not touched again.
    if (const Ref<ILastingEffect> beam = std::exchange(_LaserEffect, {})) beam->Stop();
}

}  // namespace ironwake
