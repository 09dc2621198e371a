#pragma once

#include <vector>

#include "foundation/runtime/scheduler.h"

namespace ironwake {

class BuoyancySensor;
class RigidBody;
class ShipController;

// Floats a ship on the flat sea and lets the water slow it, by the probes below this object. An enemy that has
// settled opts out of that: it is pinned level to the surface and slowed as a whole, which costs far less.
class BuoyancyController final : public Component {
public:
    static constexpr float WaterDamping = 125;
    static constexpr float WaterDensity = 100;

    static void Fields(auto& self, auto&& field) {
        field("useManualVolume", self.UseManualVolume);
        field("volume", self.Volume);
        field("centerOfMass", self.CenterOfMass);
        field("rollCoeff", self.RollCoeff);
        field("forwardDrag", self.ForwardDrag);
        field("horizontalDrag", self.HorizontalDrag);
        field("verticalDrag", self.VerticalDrag);
    }

    // Otherwise the volume is such that the ship floats with its probes half under water.
    bool UseManualVolume = false;
    float Volume = 10;
    // Only its local height counts.
    Ref<SceneObject> CenterOfMass;
    // How far the ship heels when it slides sideways.
    float RollCoeff = 1;
    float ForwardDrag = 0.125f;
    float HorizontalDrag = 0.75f;
    float VerticalDrag = 2.9f;

    float GetAverageDragMultiplier() const;

    // The force for each unit of drag while the probes are half under water.
    float DampingAfloat() const { return Volume * 0.5f * WaterDamping; }

    bool IsOptedOut() const { return _optOut; }
    void RefreshOptOut();
    void SetBuoyancyOptOut(bool value);

private:
    void Wake() override;
    void Start() override;
    void OnDestroy() override;
    void PhysicsStep() override;

    void FloatOnProbes();
    void GlideOnSurface();
    void PinToSurface();
    void MeasureLumpedDrag();
    float SensorCount() const { return static_cast<float>(_sensors.size()); }

    std::vector<Ref<BuoyancySensor>> _sensors;
    Ref<ShipController> _owner;
    Ref<RigidBody> _rigidbody;
    bool _optOut = false;
    float _optOutDragMult = 0;
    float _optOutAngularDragShoulder = 0;
};

// Asks one ship a frame whether it should opt out of floating on its probes, or back in.
class BuoyancyScheduler final : public Scheduler<BuoyancyScheduler, BuoyancyController> {
private:
    void UpdateObject(BuoyancyController& target) override;
};

}  // namespace ironwake
