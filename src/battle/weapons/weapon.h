#pragma once

#include <string>
#include <vector>

#include "battle/damage/hit_info.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "serialization/layouts/ship_states.h"
#include "serialization/layouts/weapon_type.h"
#include "shared_logic/definitions/stat_records.h"

namespace ironwake {

class Damagable;
class IBattleEffects;
class InventoryModule;
class Projectile;
class ProjectilePool;

// A gun on one of a ship's mounts, the player's or an enemy's. It turns towards its target point by itself; its
// WeaponController says when it fires, and its kind says what a shot is.
class Weapon : public Component {
public:
    // Degrees off the target within which the weapon counts as aimed.
    static constexpr float THRESHOLD_FIRE_ANGLE = 1;

    static void Fields(auto& self, auto&& field) {
        field("rotationRoot", self.RotationRootTf);
        field("elevationRoot", self.ElevationRootTf);
        field("shotPoints", self.ShotPoints);
        field("thresholdsAreActive", self.ThresholdsAreActive);
        field("yawLimits", self._thresholdAngles_Hor);
        field("pitchLimits", self._thresholdAngles_Ver);
        field("shotSound", self._shotSound);
    }

    WeaponStatsIronwake WeaponDef;
    bool AimingFinished = false;

    // The parts that turn and that tilt. A weapon without one is always aimed on that axis.
    Ref<SceneObject> RotationRootTf;
    Ref<SceneObject> ElevationRootTf;
    std::vector<Ref<SceneObject>> ShotPoints;
    bool ThresholdsAreActive = false;

    Ref<Damagable> TargetDamageable;

    // Known only for the player's weapons, from their first frame.
    ironwake::ItemCategory ItemCategory = ironwake::ItemCategory::heavy;

    // The damage is that of one shot, and the chance is in percent.
    void Init(const WeaponStatsIronwake& def, double damage, double criticalChance);
    void UpdateWeaponParams(double newDamage, double criticalChance);

    Vec3 TargetPosition() const { return _targetPosition; }
    void SetTargetPosition(Vec3 position) { _targetPosition = position; }

    virtual void Shot() = 0;

    // One whole shot, with the bonuses that the ship has just now.
    HitInfo GetDamage(bool isCritical) const;

    WeaponType GetWeaponType() const;
    std::string_view ShotSound() const;

    // Of the player's weapons, an automatic one always chooses its own targets. The others follow the player's aim
    // for as long as the view is first-person.
    bool IsAutoWeapon() const;
    bool IsHandAimed() const;

    Ref<ShipController> OwnerShipController() const;

protected:
    void OnEnable() override;
    void Update() override;

    // Each takes one frame's step, and says whether the axis was still off the target.
    bool RotatingToTargetHor();
    virtual bool RotatingToTargetVert();

    virtual void OnGenerationFinished() {}

    bool GetIsCritical() const;
    HitInfo RollHit(EffectType effectType) const;

    // Scatters the shots along the target's hull. Zero without a target.
    Vec3 ShootPointOffset(float fraction) const;

    SceneObject& GetNextShootPoint();
    Vec3 ToTarget() const { return _targetPosition - Object().Position(); }

    // Shows the flash, and puts a projectile at the muzzle.
    Projectile& FireFrom(const SceneObject& muzzle);

    // Sends a projectile from this weapon after the current target.
    void Launch(Projectile& projectile, Vec3 offset, Vec3 direction, const HitInfo& hit);

    Injected<IBattleEffects> _battleEffects;

private:
    void Start() override;

    bool IsLocalPlayers() const;
    float WithinLimits(float eulerAngle, Vec2 limits) const;

    mutable Ref<ShipController> _ownerShipController;
    double _damage = 0;
    double _criticalChance = 0;
    Vec3 _targetPosition{0};

    // Least and greatest degrees. A negative pitch points upwards.
    Vec2 _thresholdAngles_Hor{-180, 180};
    Vec2 _thresholdAngles_Ver{-90, 90};

    // In place of the sound of its type.
    std::string _shotSound;
    size_t _currentShootPoint = 0;

    Injected<InventoryModule> _inventoryModule;
    Injected<ProjectilePool> _projectilePool;
};

}  // namespace ironwake
