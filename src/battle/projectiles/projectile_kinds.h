#pragma once

#include <vector>

#include "battle/projectiles/projectile.h"
#include "engine/math/curve.h"

namespace ironwake {

// A shell or a bullet. It homes on its target, and flies on as it was launched once that is gone.
class TurretProjectile final : public Projectile {
private:
    void UpdatePosition() override;
};

// The same along the surface. It strikes any hull in its way, a friend's too, and nothing else.
class TorpedoProjectile final : public Projectile {
private:
    void UpdatePosition() override;
    void RaycastStep() override;
};

// A rocket corkscrews along an arc, and its blast hurts everything near its victim but the player's ship.
class RocketProjectile final : public Projectile {
public:
    static void Fields(auto& self, auto&& field) {
        Projectile::Fields(self, field);
        field("flyTrajectory", self.FlyTrajectory);
        field("spiralTrajectory", self.SpiralTrajectory);
    }

    // The height of the arc and the width of the spiral, over the flight from 0 to 1.
    Curve FlyTrajectory;
    Curve SpiralTrajectory;

private:
    void Wake() override;
    void Start() override { Object().LookAt(GetShootPoint()); }
    void UpdatePosition() override { Advance(GetMovementDirection()); }
    Vec3 GetMovementDirection() override { return GetNextPosition() - Object().Position(); }
    void PerformHit(Damagable& target, bool shield) override;

    Vec3 GetShootPoint();
    Vec3 GetNextPosition();
    Vec3 Spiral(float progress) const;
    std::vector<Ref<Damagable>> GetExplosionHits() const;

    float _triganometryOffset = 0;
    float _shootingPointOffset = 0.5f;
    float yDampVelocity = 0;
    Vec3 _lastShootingPoint{0};
};

}  // namespace ironwake
