#pragma once

#include <optional>

#include "engine/math/axes.h"
#include "engine/physics/solver.h"
#include "engine/scene/component.h"

namespace ironwake {

class Collider;

// Force and Acceleration act throughout one physics step, Impulse and VelocityChange at once. Acceleration and
// VelocityChange move a heavy body as much as a light one.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Makes an object move under forces and stop at obstacles. The colliders at and below it give it its shape and
// its inertia. The object's pose is the body's pose: to teleport a body, move its object.
class RigidBody final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("mass", self.Mass);
        field("centerOfMass", self.CenterOfMass);
        field("drag", self.Drag);
        field("angularDrag", self.AngularDrag);
        field("useGravity", self.UseGravity);
        field("isKinematic", self.IsKinematic);
        field("freezePosition", self.FreezePosition);
        field("freezeRotation", self.FreezeRotation);
    }

    float Mass = 1;
    // From the object's origin along its axes, in world units: the object's scale does not apply.
    Vec3 CenterOfMass;
    // The share of its speed that the body loses in a second.
    float Drag = 0;
    float AngularDrag = 0.05f;
    bool UseGravity = true;
    // A kinematic body is moved only by its object. It still stands for its colliders in a hit.
    bool IsKinematic = false;
    // World axes along and about which the body keeps still.
    Axes FreezePosition;
    Axes FreezeRotation;

    // In world space. Spin is in radians a second.
    Vec3 Velocity;
    Vec3 AngularVelocity;

    Vec3 WorldCenterOfMass() const { return Object().Position() + Object().Rotation() * CenterOfMass; }
    Vec3 GetPointVelocity(Vec3 worldPoint) const;

    // Pushes add up, and take effect in the next solver step. All but a relative torque are in world space.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

private:
    friend class Collider;
    friend class PhysicsWorld;

    // A collider, and how it lies in the body.
    struct Piece {
        Ref<Collider> Shape;
        Mat4 Placement;

        bool operator==(const Piece&) const = default;
    };

    struct Pushes {
        Vec3 Impulse;
        Vec3 AngularImpulse;
        Vec3 AngularVelocityChange;
    };

    struct LocalPose {
        Vec3 Position;
        Quat Rotation;
    };

    void OnEnable() override;
    void OnDisable() override;

    bool IsDynamic() const { return IsActiveAndEnabled() && !IsKinematic && Mass > 0; }
    Vec3 ToImpulse(Vec3 force, ForceMode mode) const;

    void Carry(Collider& collider);
    void BeginStep(Solver& solver);
    void EndStep();
    void Reshape(Solver& solver);
    void Accelerate();
    BodyResponse Response() const;
    BodyMotion Motion() const;

    LocalPose CurrentPose() const { return {Object().LocalPosition(), Object().LocalRotation()}; }
    void ShowPoseBetweenSteps(float fraction);
    void RestoreSolvedPose();

    Pushes _pushes;
    std::vector<Piece> _carried;

    std::optional<Solver::Body> _solved;
    std::vector<Piece> _solvedPieces;
    BodyResponse _solvedResponse;
    Vec3 _size{1};

    LocalPose _beforeStep;
    LocalPose _afterStep;
    // Where physics last left the object; nothing before the first step and after a teleport.
    std::optional<LocalPose> _placed;
};

}  // namespace ironwake
