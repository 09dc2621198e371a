#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ironwake {

class Damagable;
class Weapon;

// Spreads the fire of the player's ship, so that its guns do not all pour shots into an enemy that those already in
// the air will sink.
class AttackBalancer final : public Component {
public:
    // A weapon stays on a good target. Otherwise incoming torpedoes come first, then one of the nearest enemies.
    // Only torpedo tubes hold their fire when no target is good.
    Ref<Damagable> GetTarget(const Weapon& weapon, Ref<Damagable> currentTarget) const;

    void RegisterShoot(Ref<Damagable> target, double damage);

    // The weapon can reach it, and it has not been sent enough to destroy it.
    bool IsGoodTarget(Ref<Damagable> target, const Weapon& weapon) const;

    // Torpedoes are no use against drones or other torpedoes.
    static bool CanReach(const Weapon& weapon, Ref<Damagable> target);

    static bool IsTorpedoDamageable(Ref<Damagable> target);
    Ref<Damagable> ClosestTorpedo() const;

private:
    struct TargetDistance {
        Ref<Damagable> Damageable;
        float Distance = 0;

        // What it had taken at the last recount, and all that has been fired at it since.
        double RegisteredDamage = 0;
    };

    void OnEnable() override;
    void LateUpdate() override;

    void OnTargetAdded(Ref<Damagable> target);
    void OnTargetRemoved(Ref<Damagable> target);
    float DistanceTo(const Damagable& target) const;
    Ref<Damagable> Nearest(auto&& accept) const;

    // Nearest first, as of the end of the last frame.
    std::vector<TargetDistance> _closestTargets;
    float _registeredDamageResetTimer = 0;
};

}  // namespace ironwake
