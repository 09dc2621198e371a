/*
 * Defines what one shot is for each kind of weapon, out of the steps that Weapon provides. A salvo
 * uses every muzzle at once, while torpedoes and rockets take the next muzzle in turn.
 */
#include "battle/weapons/weapon_kinds.h"

#include "battle/damage/damagable.h"
#include "battle/projectiles/projectile.h"
#include "engine/assets/component_type.h"
#include "engine/math/random.h"

namespace ironwake {
namespace {

float SomewhereAmidships() {
    return Random::Range(0.25f, 0.75f);
}

}  // namespace

REGISTER_COMPONENT(TurretWeapon);
REGISTER_COMPONENT(MachinegunWeapon);
REGISTER_COMPONENT(TorpedoWeapon);
REGISTER_COMPONENT(RocketWeapon);

void SalvoWeapon::Shot() {
    HitInfo hit = RollHit(_hitEffect);
    // The salvo is rolled once, so its barrels are critical together or not at all. A hit of 240
    // from three barrels is 80 each.
    hit.Ammount /= static_cast<double>(ShotPoints.size());
    const Vec3 offset = ShootPointOffset(SomewhereAmidships());
    for (const Ref<SceneObject>& muzzle : ShotPoints) {
        Launch(FireFrom(*muzzle), offset, TargetDamageable ? ToTarget() + offset : muzzle->Forward(), hit);
    }
}

void TorpedoWeapon::Shot() {
    Projectile& torpedo = FireFrom(GetNextShootPoint());
    // Takes away the muzzle's height before the launch.
    torpedo.Object().SetPosition(Flat(torpedo.Object().Position()));
    const HitInfo hit = RollHit(EffectType::Torpedo);
    const Vec3 offset = ShootPointOffset(SomewhereAmidships());
    Launch(torpedo, offset, ToTarget() + offset, hit);
}

void RocketWeapon::Shot() {
    const SceneObject& muzzle = GetNextShootPoint();
    // Leaves along the rack, wherever the target is.
    Launch(FireFrom(muzzle), Vec3(0), muzzle.Forward(), RollHit(EffectType::Big));
}

}  // namespace ironwake
