#pragma once

#include <vector>

#include "presentation/effects/visual_effect.h"

namespace ironwake {

class BuoyancySensor;
class RigidBody;
class ShipController;

// A slow end for a ship: it blows up, and then floods point by point, starting where it was hit. The flooding cannot
// be undone, so this is not for a ship that is to sail again. The effect is free once the ship is gone.
class ShipDestroyEffect final : public VisualEffect {
public:
    // The seconds over which the floodings start, and the share of its buoyancy that the first loses each second.
    static constexpr float SinkDuration = 20;
    static constexpr float SensorSinkSpeed = 0.07f;

    Ref<ShipController> Target;
    Vec3 DestructionSource{0};

    // Keeps an object at the ship's position.
    Routine TransformParticleTask(Ref<SceneObject> particle);

private:
    void PhysicsStep() override;
    Routine PlayTask() override;

    Routine ShakeCamera();
    Routine FloodShip();
    Routine FlodSensor(Ref<BuoyancySensor> sensor, float speed, float minIntegrity);
    void StartFlooding(Ref<BuoyancySensor> sensor, float speed, float minIntegrity);
    Ref<BuoyancySensor> GetNearestSensor() const;
    Ref<BuoyancySensor> GetRandomSensor() const;

    // Those that are still dry.
    std::vector<Ref<BuoyancySensor>> _buoyancySensors;
    Ref<SceneObject> _targetTransform;
    Ref<RigidBody> _targetRigidbody;
};

}  // namespace ironwake
