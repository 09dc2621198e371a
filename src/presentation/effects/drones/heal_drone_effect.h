#pragma once

#include "presentation/effects/visual_effect.h"

namespace ironwake {

class DroneMovementController;
class HealLaserEffect;
class ShipController;

// A drone that is only for show: it flies from point to point around a ship and beams at it, but mends nothing. When
// the ship is whole, sunk or gone, it lands and vanishes.
class HealDroneEffect final : public VisualEffect {
public:
    static void Fields(auto& self, auto&& field) { field("laserSource", self.LaserSource); }

    Ref<ShipController> Target;
    Ref<SceneObject> LaserSource;

private:
    void Wake() override;
    void OnDisable() override { StopLaser(); }
    Routine PlayTask() override;

    Routine HealTask();
    Routine Beam();
    Routine FollowTargetTask();

    bool TargetNeedsHealing() const;
    Vec3 GetRandomOffset() const;
    Vec3 GetLookPos(Vec3 offset) const;
    void SetDronePositions();
    bool CheckDroneInPosition() const;
    void UpdateLaser();
    void StopLaser();

    Ref<DroneMovementController> _vfxDrone;
    // In the target's own space.
    Vec3 _targetMovePos{0};
    Vec3 _targetViewPos{0};
    Ref<HealLaserEffect> _currentLaser;
};

// Sends such a drone to a ship, from where it stands itself.
class HealEffect final : public VisualEffect {
public:
    Ref<ShipController> Target;

private:
    Routine PlayTask() override;
};

}  // namespace ironwake
