#pragma once

#include <string>

#include "battle/damage/damagable.h"

namespace ironwake {

class ITrail;
struct EnemyWaveDef;

// An enemy in its own right: a torpedo that runs at the player's ship until it arrives or is shot down. Either way
// it counts as a kill.
class DamageableTorpedo final : public Damagable, public IMovement {
public:
    static void Fields(auto& self, auto&& field) {
        field("trailEffect", self._trailEffectId);
        field("speed", self._speed);
    }

    void Initialize(Ref<Damagable> target, const HitInfo& hitInfo, const EnemyWaveDef& def);

    bool IsGroundEntity() const override { return true; }
    void KillEntity() override;

    // A distance a physics step, so gunners hardly lead it.
    Vec3 GetVelocity() const override { return Object().Forward() * _speed; }

private:
    void PhysicsStep() override;
    void PlayDestroyEffect() override;

    bool RunIntoHull();
    void Explode();

    std::string _trailEffectId;
    float _speed = 0.6f;
    HitInfo _hitInfo;
    Ref<Damagable> _target;
    Ref<ITrail> _trail;
};

}  // namespace ironwake
