/*
 * Keeps the firing cadence of one weapon. Each Update either fires, or runs down the wait and
 * refills a clip that is empty. AimAt stores the target and the point to aim at in the weapon
 * itself, which turns towards that point and reports back through AimingFinished. A shot goes
 * through MakeShot, which lets the weapon fire, tells the listeners and then sets the next wait.
 */
#include "battle/weapons/weapon_controller.h"

#include "battle/ships/ship_controller.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/battle_effects.h"
#include "battle/weapons/weapon.h"
#include "engine/scene/time.h"
#include "services/analytics/analytics_lifetime_events_helper.h"

namespace ironwake {
namespace {

constexpr float kRestingAimAstern = 100;
constexpr float kRecoilSeconds = 0.25f;
constexpr float kRecoilIntensity = 0.2f;

}  // namespace

// The weapon needs its WeaponDef by now, since both waits are copied from it. The clip starts
// empty with no wait, so the first Update fills it.
WeaponController::WeaponController(Ref<ShipController> owner, Ref<ironwake::Weapon> weapon)
    : Weapon(weapon), _ownerShipController(owner) {
    SetDefaultParammeteres();
    // A point behind the ship, for the weapon to turn to until it is given another.
    SetTargetPosition(owner->Object().Position() - owner->Object().Forward() * kRestingAimAstern);
}

void WeaponController::Update() {
    // The frame of a shot does not count towards the wait that the shot starts.
    if (IsReadyToShoot()) return MakeShot();

    if (FireWaitTimer > 0) FireWaitTimer -= Time::Delta();
    // A refill ends the frame, so the next shot comes in a later Update.
    if (BulletsCount <= 0 && FireWaitTimer <= 0) {
        IsRecharging = false;
        BulletsCount = Weapon->WeaponDef.ClipSize;
    }
}

bool WeaponController::IsReadyToShoot() const {
    // Guns go on turning beneath a menu, but a laser that fired there could sink a ship.
    if (Time::Delta() <= 0) return false;
    if (!CanShoot() || IsRecharging || !_ownerShipController || !Weapon->AimingFinished) return false;
    // Weapons that are not the local player's need no target here: being loaded and aimed is
    // enough.
    if (!_ownerShipController->IsLocalPlayer) return true;
    // A hand-aimed weapon goes by what the camera points at, not by its stored target.
    if (Weapon->IsHandAimed()) return IBattleCamera::Current->PointingOnEnemyDamageable();
    return static_cast<bool>(TargetDamagable());
}

void WeaponController::MakeShot() {
    const bool isPlayers = _ownerShipController->IsLocalPlayer;
    Weapon->Shot();
    if (isPlayers) AnalyticsLifetimeEventsHelper::IterateHitOutCounter();
    // Raised before the bullet is spent, so listeners still see the count from before the shot.
    OnShooted.Raise(this, TargetDamagable());
    SpendBullet();
    if (isPlayers) LetPlayerFeelShot();
}

void WeaponController::SpendBullet() {
    // With a clip of 2, the first shot leaves 1 and starts the cooldown. The second leaves 0 and
    // starts the recharge, after which Update refills the clip.
    IsRecharging = --BulletsCount < 1;
    FireWaitTimer = IsRecharging ? RechargeTime : CooldownTime;
}

void WeaponController::LetPlayerFeelShot() {
    if (_sounds) _sounds->PlaySound3D(Weapon->ShotSound(), Weapon->Object().Position());
    if (Weapon->ItemCategory == ItemCategory::light && Weapon->IsHandAimed()) {
        IBattleCamera::Current->ShakeOnce(kRecoilSeconds, kRecoilIntensity);
    }
}

Vec3 WeaponController::TargetPosition() const {
    return Weapon->TargetPosition();
}

void WeaponController::SetTargetPosition(Vec3 position) {
    Weapon->SetTargetPosition(position);
}

Ref<Damagable> WeaponController::TargetDamagable() const {
    return Weapon->TargetDamageable;
}

void WeaponController::SetTargetDamagable(Ref<Damagable> target) {
    Weapon->TargetDamageable = target;
}

void WeaponController::AimAt(Ref<Damagable> target, Vec3 lookPosition) {
    const Vec3 position = Weapon->Object().Position();
    // The lead is worked out once a call, so a moving target needs a new call to stay led.
    SetTargetPosition(GetShootingPointWithPrediction(position, target, lookPosition, Weapon->WeaponDef, kAmidships));
    SetTargetDamagable(target);
}

void WeaponController::SetDefaultParammeteres() {
    CooldownTime = Weapon->WeaponDef.CooldownTime;
    RechargeTime = Weapon->WeaponDef.RechargeTime;
}

void WeaponController::RechargeNow() {
    FireWaitTimer = 0;
    IsRecharging = false;
    BulletsCount = Weapon->WeaponDef.ClipSize;
}

float WeaponController::NormalizedAmmo() const {
    // From 1 for a full clip down to 0. The clip size must not be zero.
    return static_cast<float>(BulletsCount) / static_cast<float>(Weapon->WeaponDef.ClipSize);
}

Vec3 WeaponController::GetShootingPointWithPrediction(Vec3 weaponPosition, Ref<Damagable> target, Vec3 lookPosition,
                                                      const WeaponStatsIronwake& weaponDef, float shootingOffset) {
    if (!target) return lookPosition;
    if (weaponDef.Type == "Rocket" || weaponDef.Type == "Laser") return target->GetShootingPoint(shootingOffset);
    return GetShootingPointWithPrediction(weaponPosition, target, weaponDef.Speed, shootingOffset);
}

Vec3 WeaponController::GetShootingPointWithPrediction(Vec3 weaponPosition, Ref<Damagable> target, float bulletSpeed,
                                                      float shootingOffset) {
    if (!target) return weaponPosition;
    const Vec3 point = target->GetShootingPoint(shootingOffset);
    // The speed is per physics step, so dividing by the step's length gives it per second. A speed
    // of 2 with a step of 0.02 is 100 a second, and a target 300 away is reached in 3 seconds. If
    // it moves at 10 a second, the aim goes 30 ahead of it. The distance is to where the target is
    // now, so the lead is an estimate.
    const float flightSeconds = Distance(weaponPosition, point) / (bulletSpeed / Time::kPhysicsStep);
    // The target must have an IMovement component.
    return point + target->GetComponent<IMovement>()->GetVelocity() * flightSeconds;
}

}  // namespace ironwake
