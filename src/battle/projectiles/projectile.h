#pragma once

#include <optional>
#include <string>

#include "battle/damage/hit_info.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "shared_logic/definitions/stat_records.h"

namespace ironwake {

class Damagable;
class GenerationModule;
class ITrail;
class ProjectilePool;
class Weapon;
struct RaycastHit;

// A shot in flight. Every physics step it moves as its kind does, and looks two steps ahead for something to hit.
// A hit, old age or the end of the generation sends it back to the pool.
class Projectile : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("id", self._id);
        field("trailEffect", self._trailEffectKey);
    }

    HitInfo ProjectileHitInfo;
    Ref<ITrail> Trail;

    // The name of its template, by which the pool reuses it.
    const std::string& ProjectileId() const { return _id; }
    const std::string& TrailEffectId() const { return _trailEffectKey; }

    // Starts the flight. The velocity is a distance a physics step.
    void Init(Ref<Damagable> target, Vec3 shootingOffset, Vec3 velocity, const WeaponStatsIronwake& weaponDef,
              const HitInfo& hitInfo, int teamId);
    void SetWeapon(Ref<Weapon> weapon) { _weapon = weapon; }
    void Reset();

    void Step();
    void KillProjectile();

protected:
    virtual void UpdatePosition() = 0;
    virtual void RaycastStep();
    virtual Vec3 GetMovementDirection() { return VelocityVec; }

    // What a direct hit on a ship, drone or torpedo does.
    virtual void PerformHit(Damagable& target, bool shield);

    // One step at full speed towards where the target will be.
    Vec3 HomingStep() const;
    void Advance(Vec3 step);

    float Reach() const { return 2 * Length(VelocityVec); }

    // What a cast has struck, unless that is nothing that can be hurt or is the ship that fired.
    Ref<Damagable> VictimOf(const std::optional<RaycastHit>& hit) const;
    void Strike(Damagable& target, const RaycastHit& hit);

    Ref<Weapon> _weapon;
    WeaponStatsIronwake WeaponDef;
    Vec3 VelocityVec{0};
    Vec3 ShootingTargetOffset{0};
    Ref<Damagable> PossibleTarget;

private:
    void OnEnable() override;
    void PhysicsStep() override;

    bool StrikeAtPointBlank();
    void MoveTo(const RaycastHit& hit);
    void Deliver(IHitable* target, bool shield);

    std::string _id;
    std::string _trailEffectKey;
    bool _inited = false;
    float _lifetimeTimer = 0;
    int _teamId = kSceneryTeam;

    Injected<GenerationModule> _generationModule;
    Injected<ProjectilePool> _pool;
};

}  // namespace ironwake
