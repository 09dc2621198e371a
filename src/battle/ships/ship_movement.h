#pragma once

#include "battle/damage/hit_info.h"
#include "engine/scene/component.h"

namespace ironwake {

class MapBounds;
class RigidBody;

// A ship's engine and rudder: it turns the two orders of whoever has the helm into forces. It also keeps the ship
// inside the play area, and rights it when it has capsized.
class ShipMovement final : public Component, public IMovement {
public:
    static constexpr float REVERSE_COEFF = 0.45f;
    static constexpr float BREAKING_COEFF = 0.45f;
    static constexpr float TURN_POWER_COEFF = 0.65f;
    static constexpr float MAX_RUDER_ANGLE = 65;
    static constexpr float SPEED_BUFF_VELOSITY_MLTPLR = 0.001f;
    static constexpr float MAX_FLIPPED_TIME = 4;

    static void Fields(auto& self, auto&& field) {
        field("rudderAngleSpeed", self.RudderAngleSpeed);
        field("steerSurface", self.SteerSurface);
        field("maxSpeed", self.maxSpeed);
    }

    // The thrust at full throttle. The start sets it so that the ship just reaches `MaxVelocity`.
    float EnginePower = 300;
    // Degrees a second.
    float RudderAngleSpeed = 15;
    float SteerSurface = 25;
    // Thousandths of a unit a second.
    float maxSpeed = 2500;
    float MaxVelocity = 0;

    // From full astern to full ahead, and from hard to port to hard to starboard: -1 to 1.
    float Throttle = 0;
    float Rudder = 0;

    // These clamp, and a dead ship ignores them.
    void SetThrottle(float throttle);
    void SetRudder(float rudder);
    void AllStop();

    void SetEnginePower(float power) { EnginePower = power; }

    // Derives `MaxVelocity` and `EnginePower` from `maxSpeed`.
    void SetSpeed();

    // Along the bow: negative when going astern.
    float Speed() const { return Dot(GetVelocity(), Object().Forward()); }
    Vec3 GetVelocity() const override;

    // How far the blade has followed `Rudder`.
    float RudderPosition() const { return _currentRudderAngle / -MAX_RUDER_ANGLE; }

    // The water's resistance for each unit of forward speed.
    float GetDamping() const;

    RigidBody& Rigidbody() const { return *_rigidbody; }

private:
    void Wake() override;
    void Start() override { SetSpeed(); }
    void PhysicsStep() override;

    void CollisionToBorder(const MapBounds& bounds, Vec2 position);
    void SwingRudder();
    Vec3 SteeringForce() const;
    Vec3 Thrust(float power) const;
    void RecoverFromCapsize();

    Ref<RigidBody> _rigidbody;
    Ref<ShipController> _shipController;
    float _currentRudderAngle = 0;
    float _flippedTime = 0;
};

}  // namespace ironwake
