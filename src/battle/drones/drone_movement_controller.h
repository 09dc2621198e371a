#pragma once

#include "battle/damage/hit_info.h"
#include "engine/scene/component.h"

namespace ironwake {

// How a drone flies: lift against gravity and thrust towards a point, with no rigid body. The object itself never
// turns. Its first child leans into the thrust, and that one's first child faces the way.
class DroneMovementController final : public Component, public IMovement {
public:
    // The drone steers by where it will be in so many seconds.
    static constexpr float PredictionTime = 0.5f;

    // The distances from which on the throttles are wide open.
    static constexpr float MaxLiftDistance = 1.75f;
    static constexpr float MaxMoveDistance = 1.75f;

    static void Fields(auto& self, auto&& field) {
        field("targetMovePosition", self.TargetMovePosition);
        field("targetViewPosition", self.TargetViewPosition);
        field("gravity", self.Gravity);
        field("liftPower", self.LiftPower);
        field("movePower", self.MovePower);
        field("maxVelocity", self.MaxVelocity);
        field("liftThrottleDamping", self.LiftThrottleDamping);
        field("moveThrottleDamping", self.MoveThrottleDamping);
        field("tiltAnimationSmoothing", self.TiltAnimationSmoothing);
        field("turnAnimationSmoothing", self.TurnAnimationSmoothing);
        field("thrustView", self.ThrustView);
        field("thrustMult", self.ThrustMult);
    }

    // Where to fly, and what to face once there.
    Vec3 TargetMovePosition{0};
    Vec3 TargetViewPosition{0};

    // Accelerations. The lift must exceed gravity.
    float Gravity = 14;
    float LiftPower = 45;
    float MovePower = 11;
    float MaxVelocity = 10;

    // How quickly the throttles follow their orders, and the seconds that the body takes to follow.
    float LiftThrottleDamping = 8;
    float MoveThrottleDamping = 6;
    float TiltAnimationSmoothing = 0.5f;
    float TurnAnimationSmoothing = 0.2f;

    // The exhaust, which is stretched along y by the force times `ThrustMult`.
    Ref<SceneObject> ThrustView;
    float ThrustMult = 0.05f;

    Vec3 Velocity{0};

    Vec3 GetVelocity() const override { return Velocity; }

private:
    void Start() override;
    void Update() override;

    void UpdateAI();
    void UpdateVelocity();
    void Tilt();
    void Turn();
    void StretchExhaust();

    float _liftThrottle = 0;
    Vec3 _moveThrottle{0};
    Vec3 _force{0};

    Ref<SceneObject> _tiltRoot;
    Ref<SceneObject> _turnRoot;
    Vec3 _tiltVelocity{0};
    float _angle = 0;
    float _angleVelocity = 0;
};

}  // namespace ironwake
