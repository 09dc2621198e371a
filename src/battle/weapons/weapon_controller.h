#pragma once

#include "base/event.h"
#include "engine/scene/scene_object.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Damagable;
class IBattleSounds;
class ShipController;
class Weapon;
struct WeaponStatsIronwake;

// The crew of one weapon: it keeps the clip and the waits between shots, and fires when it may at the target that
// the ship's owner has chosen. No weapon tests its range.
class WeaponController {
public:
    // Aims at the middle of a hull.
    static constexpr float kAmidships = 0.5f;

    WeaponController(Ref<ShipController> owner, Ref<ironwake::Weapon> weapon);

    // The controller, and its target if it has one.
    Event<WeaponController*, Ref<Damagable>> OnShooted;

    // Seconds until the weapon may fire again.
    float FireWaitTimer = 0;
    bool IsRecharging = false;
    int BulletsCount = 0;
    Ref<ironwake::Weapon> Weapon;

    // The waits after a shot that leaves some in the clip, and after the one that empties it.
    float CooldownTime = 0;
    float RechargeTime = 0;

    // One frame of the cadence.
    void Update();

    Vec3 TargetPosition() const;
    void SetTargetPosition(Vec3 position);
    Ref<Damagable> TargetDamagable() const;
    void SetTargetDamagable(Ref<Damagable> target);

    // Sets both of the above: the weapon leads the target, and without one points at `lookPosition`.
    void AimAt(Ref<Damagable> target, Vec3 lookPosition);

    void SetDefaultParammeteres();
    void RechargeNow();

    float NormalizedAmmo() const;
    bool IsRechargingOrCD() const { return FireWaitTimer > 0; }
    bool CanShoot() const { return FireWaitTimer <= 0 && BulletsCount > 0; }

    // Where a weapon must point to meet its target. Rockets steer and lasers are instant, so they take no lead.
    static Vec3 GetShootingPointWithPrediction(Vec3 weaponPosition, Ref<Damagable> target, Vec3 lookPosition,
                                               const WeaponStatsIronwake& weaponDef, float shootingOffset);

    // The same for something that flies `bulletSpeed` a physics step. Without a target it is `weaponPosition`.
    static Vec3 GetShootingPointWithPrediction(Vec3 weaponPosition, Ref<Damagable> target, float bulletSpeed,
                                               float shootingOffset);

private:
    bool IsReadyToShoot() const;
    void MakeShot();
    void SpendBullet();
    void LetPlayerFeelShot();

    Ref<ShipController> _ownerShipController;
    Injected<IBattleSounds> _sounds;
};

}  // namespace ironwake
