/*
 * Turns a weapon's yaw and pitch parts towards one target point each frame, and gives its
 * subclasses the steps of a shot. Update takes both turning steps and leaves the outcome in
 * AimingFinished. A subclass's Shot then rolls a hit, picks a muzzle, takes a projectile there
 * with FireFrom and sends it off with Launch. All of these read WeaponDef, so Init comes first.
 */
#include "battle/weapons/weapon.h"

#include "base/enum_names.h"
#include "battle/projectiles/projectile.h"
#include "battle/projectiles/projectile_pool.h"
#include "battle/ships/ship_controller.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/battle_effects.h"
#include "engine/math/rotation.h"
#include "engine/scene/time.h"
#include "shared_logic/modules/inventory_module.h"

namespace ironwake {

void Weapon::Init(const WeaponStatsIronwake& def, double damage, double criticalChance) {
    WeaponDef = def;
    UpdateWeaponParams(damage, criticalChance);
}

void Weapon::UpdateWeaponParams(double newDamage, double criticalChance) {
    _damage = newDamage;
    _criticalChance = criticalChance;
}

void Weapon::OnEnable() {
    if (IsLocalPlayers()) WhileEnabled(OwnerShipController()->OnGenerationFinish, &Weapon::OnGenerationFinished);
}

void Weapon::Start() {
    if (IsLocalPlayers()) ItemCategory = _inventoryModule->GetItemCategoryById(WeaponDef.Id);
}

// The search goes up the parents once and its result is kept. A search that finds nothing is
// repeated on the next call.
Ref<ShipController> Weapon::OwnerShipController() const {
    if (!_ownerShipController) _ownerShipController = Object().GetComponentInParent<ShipController>();
    return _ownerShipController;
}

bool Weapon::IsLocalPlayers() const {
    const Ref<ShipController> owner = OwnerShipController();
    return owner && owner->IsLocalPlayer;
}

WeaponType Weapon::GetWeaponType() const {
    // A type text that names no WeaponType counts as a turret.
    return ParseEnum<WeaponType>(WeaponDef.Type).value_or(WeaponType::Turret);
}

std::string_view Weapon::ShotSound() const {
    if (!_shotSound.empty()) return _shotSound;
    switch (GetWeaponType()) {
        case WeaponType::Turret: return "TurretShot";
        case WeaponType::Laser: return "LaserShot";
        default: return "TorpedoShot";
    }
}

bool Weapon::IsAutoWeapon() const {
    using enum ironwake::ItemCategory;
    return ItemCategory == torpedo || ItemCategory == rockets || ItemCategory == antiair;
}

bool Weapon::IsHandAimed() const {
    // A true result also promises that there is a current camera, and WeaponController uses the
    // camera on the strength of it.
    const Ref<IBattleCamera> camera = IBattleCamera::Current;
    return !IsAutoWeapon() && camera && !camera->InGlobalMode;
}

void Weapon::Update() {
    // Two statements, not one condition, so that the tilt is never skipped while the weapon turns.
    // The turn goes first because the tilt copies the yaw that it leaves.
    const bool isTurning = RotatingToTargetHor();
    const bool isTilting = RotatingToTargetVert();
    AimingFinished = !isTurning && !isTilting;
}

// The tables give this speed in degrees a frame.
bool Weapon::RotatingToTargetHor() {
    if (!RotationRootTf) return false;
    // Flattening both directions leaves only the heading, so the target's height does not count.
    // The error is taken before the step.
    const float error = SignedAngle(Normalized(Flat(RotationRootTf->Forward())), Normalized(Flat(ToTarget())), kUp);

    Vec3 angles = ToEuler(RotationRootTf->LocalRotation());
    angles.y = WithinLimits(angles.y, _thresholdAngles_Hor);
    // With an error of 10 and a speed of 3, the steps are 3, 3, 3 and 1. The first three calls
    // still report turning; the fourth starts with an error of 1, which is within the threshold.
    angles.y += Clamp(error, -WeaponDef.RotationSpeed, WeaponDef.RotationSpeed);
    RotationRootTf->SetLocalRotation(FromEuler(angles));
    return std::abs(error) > THRESHOLD_FIRE_ANGLE;
}

bool Weapon::RotatingToTargetVert() {
    if (!ElevationRootTf) return false;
    const Vec3 forward = ElevationRootTf->Forward();
    // This step is scaled by the frame's time, unlike the yaw's.
    const Vec3 next = RotateTowards(forward, ToTarget(), WeaponDef.ElevationSpeed * Time::Delta(), 1);

    // Yaw and roll come from the turning part, or from the weapon itself without one. Only the
    // pitch is the barrel's own, so it cannot swing sideways off its mount.
    Vec3 angles = ToEuler(RotationRootTf ? RotationRootTf->Rotation() : Object().Rotation());
    angles.x = WithinLimits(ToEuler(LookRotation(next)).x, _thresholdAngles_Ver);
    ElevationRootTf->SetRotation(FromEuler(angles));
    // This is the whole angle between the two directions, so a barrel that is level with its
    // target but points to one side is not aimed either.
    return Angle(forward, ToTarget()) > THRESHOLD_FIRE_ANGLE;
}

float Weapon::WithinLimits(float eulerAngle, Vec2 limits) const {
    // Euler angles may come as 0 to 360, so they are wrapped before the limits apply. 350 becomes
    // -10, which limits of -20 and 60 leave alone; unwrapped it would be clamped to 60.
    const float angle = DeltaAngle(0, eulerAngle);
    return ThresholdsAreActive ? Clamp(angle, limits.x, limits.y) : angle;
}

HitInfo Weapon::GetDamage(bool isCritical) const {
    const Ref<ShipController> owner = OwnerShipController();
    // The ship's bonus goes on before the critical multiplier: 100 raised to 120 by the bonus,
    // with a multiplier of 2, makes 240. The weapon must have an owner here.
    const double amount = owner->Effects.ApplyDamageBonus(_damage);
    HitInfo hit(isCritical ? amount * WeaponDef.CriticalMultiplier : amount, DamageDealerType::Ship, owner);
    hit.IsCritical = isCritical;
    return hit;
}

bool Weapon::GetIsCritical() const {
    return RollCritical(_criticalChance);
}

HitInfo Weapon::RollHit(EffectType effectType) const {
    HitInfo hit = GetDamage(GetIsCritical());
    hit.EffectType = effectType;
    return hit;
}

Vec3 Weapon::ShootPointOffset(float fraction) const {
    return TargetDamageable ? TargetDamageable->GetScatterOffset(fraction) : Vec3(0);
}

SceneObject& Weapon::GetNextShootPoint() {
    // The index moves on before it is used, so three muzzles fire in the order 1, 2, 0. With no
    // muzzles at all, `at` throws.
    if (++_currentShootPoint >= ShotPoints.size()) _currentShootPoint = 0;
    return *ShotPoints.at(_currentShootPoint);
}

Projectile& Weapon::FireFrom(const SceneObject& muzzle) {
    if (_battleEffects) _battleEffects->PlayShootEffect(WeaponDef.ShootEffectId, muzzle);
    return _projectilePool->GetProjectile(WeaponDef.ProjectileId, muzzle.Position(), muzzle.Rotation());
}

void Weapon::Launch(Projectile& projectile, Vec3 offset, Vec3 direction, const HitInfo& hit) {
    // Only the heading of `direction` matters, so callers may pass a vector of any length but
    // zero.
    const Vec3 velocity = Normalized(direction) * WeaponDef.Speed;
    projectile.Init(TargetDamageable, offset, velocity, WeaponDef, hit, OwnerShipController()->TeamId);
    projectile.SetWeapon(this);
}

}  // namespace ironwake
