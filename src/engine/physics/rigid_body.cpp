/*
 * Takes a body through a physics step and shows it between steps. Pushes gather until BeginStep,
 * which rebuilds the solver's body if its pieces or response have changed, turns pushes, gravity
 * and drag into velocity, and hands over the motion; EndStep brings the result back to the object.
 * Outside the steps the object shows a blend of its last two local poses, and _placed records what
 * was set, so that a change by the game can be told apart.
 */
#include "engine/physics/rigid_body.h"

#include "engine/assets/component_type.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/time.h"

namespace ironwake {
namespace {

// A body that spins faster than this between two steps cannot be kept out of its neighbours.
constexpr float kMaxAngularSpeed = 7;
// A body that is scaled down to nothing keeps some inertia.
constexpr float kLeastSize = 0.1f;

float StepShare(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::kPhysicsStep : 1;
}

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

Vec3 Freedom(Axes frozen) {
    return frozen.Pick(Vec3(0), Vec3(1));
}

bool IsFinite(Vec3 v) {
    // One infinite or NaN part makes the whole sum so; opposite infinities add up to NaN.
    return std::isfinite(v.x + v.y + v.z);
}

}  // namespace

REGISTER_COMPONENT(RigidBody);

void RigidBody::OnEnable() {
    Global<PhysicsWorld>().Bodies.push_back(this);
    for (const Ref<Collider>& collider : Object().GetComponentsInChildren<Collider>()) collider->FindBody();
}

void RigidBody::OnDisable() {
    _solved.reset();
    _placed.reset();
    _pushes = {};
    if (auto* world = ExistingGlobal<PhysicsWorld>()) std::erase(world->Bodies, this);
}

Vec3 RigidBody::GetPointVelocity(Vec3 worldPoint) const {
    return Velocity + Cross(AngularVelocity, worldPoint - WorldCenterOfMass());
}

Vec3 RigidBody::ToImpulse(Vec3 force, ForceMode mode) const {
    if (!IsFinite(force)) throw std::invalid_argument("a force must be finite");
    // Accelerate divides by Mass, so the modes that ignore mass are multiplied by it here: with
    // mass 4, a VelocityChange of 3 becomes an impulse of 12, and then a change of 3 again.
    return force * StepShare(mode) * (IgnoresMass(mode) ? Mass : 1);
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    _pushes.Impulse += ToImpulse(force, mode);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    const Vec3 impulse = ToImpulse(force, mode);
    // Goes first because AddTorque throws if the lever makes the torque infinite or NaN; no
    // impulse has been added by then.
    AddTorque(Cross(worldPoint - WorldCenterOfMass(), impulse), ForceMode::Impulse);
    _pushes.Impulse += impulse;
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!IsFinite(torque)) throw std::invalid_argument("a torque must be finite");
    // Inertia differs by axis and may change before the step, so a torque that ignores it is
    // summed apart.
    Vec3& total = IgnoresMass(mode) ? _pushes.AngularVelocityChange : _pushes.AngularImpulse;
    total += torque * StepShare(mode);
}

void RigidBody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
    AddTorque(Object().Rotation() * torque, mode);
}

// The placement is built from local poses, so that it stays the same to the last bit while the body moves.
void RigidBody::Carry(Collider& collider) {
    const Mat4 placement = ComposeMatrix(-CenterOfMass, Quat(), Object().Scale());
    Mat4 below(1);
    // The collider must be at or below the body's object, or the walk up never meets it.
    for (const SceneObject* link = &collider.Object(); link != &Object(); link = link->Parent().Get()) {
        below = ComposeMatrix(link->LocalPosition(), link->LocalRotation(), link->LocalScale()) * below;
    }
    _carried.push_back({collider, placement * below});
}

void RigidBody::BeginStep(Solver& solver) {
    if (IsDynamic()) {
        if (!_solved || _carried != _solvedPieces || Response() != _solvedResponse) Reshape(solver);
        Accelerate();
        _solved->SetMotion(Motion());
    } else {
        _solved.reset();
        _placed.reset();
    }
    _carried.clear();
    // Done for a body that is not dynamic as well, so that old pushes do not burst out when it
    // becomes so.
    _pushes = {};
}

void RigidBody::EndStep() {
    if (!_solved) return;
    const BodyMotion motion = _solved->Motion();
    Velocity = motion.Velocity;
    AngularVelocity = motion.AngularVelocity;

    _beforeStep = CurrentPose();
    // The solver moves the centre of mass; the object's origin lies back from it by the turned
    // offset.
    Object().SetPose(motion.Position - motion.Rotation * CenterOfMass, motion.Rotation);
    _placed = _afterStep = CurrentPose();
}

void RigidBody::Reshape(Solver& solver) {
    std::vector<Hull> hulls;
    std::optional<Bounds> extent;
    for (const Piece& piece : _carried) {
        const Bounds box = hulls.emplace_back(piece.Shape->LocalHull().Transformed(piece.Placement)).Box();
        if (!extent) extent = box;
        extent->Encapsulate(box);
    }
    _size = extent ? glm::max(extent->Size(), kLeastSize) : Vec3(1);

    _solvedPieces = _carried;
    // Response() reads _size, so it must be asked after the new size is set.
    _solvedResponse = Response();
    // emplace destroys the old body, which takes it out of the solver, before the new one joins.
    _solved.emplace(solver, hulls, _solvedResponse, Motion());
}

void RigidBody::Accelerate() {
    constexpr float kStep = Time::kPhysicsStep;
    Velocity += _pushes.Impulse / Mass;
    if (UseGravity) Velocity += Physics::kGravity * kStep;
    // Clamped, so that a very strong drag stops the body instead of reversing it.
    Velocity *= _solvedResponse.LinearFreedom * Clamp01(1 - Drag * kStep);

    const Quat rotation = Object().Rotation();
    // Inertia is about the body's own axes, so the impulse is turned into them, divided, and
    // turned back.
    const Vec3 localImpulse = Inverse(rotation) * _pushes.AngularImpulse;
    AngularVelocity += rotation * (localImpulse / _solvedResponse.Inertia) + _pushes.AngularVelocityChange;
    AngularVelocity *= _solvedResponse.AngularFreedom * Clamp01(1 - AngularDrag * kStep);
    AngularVelocity = ClampLength(AngularVelocity, kMaxAngularSpeed);
}

// The inertia is that of a solid box as large as the body's colliders.
BodyResponse RigidBody::Response() const {
    const Vec3 square = _size * _size;
    // Mass 12 and size (1, 2, 3) give (13, 10, 5).
    const Vec3 inertia = Mass / 12 * Vec3(square.y + square.z, square.x + square.z, square.x + square.y);
    return {Mass, inertia, Freedom(FreezePosition), Freedom(FreezeRotation)};
}

BodyMotion RigidBody::Motion() const {
    return {WorldCenterOfMass(), Object().Rotation(), Velocity, AngularVelocity};
}

void RigidBody::ShowPoseBetweenSteps(float fraction) {
    if (!_placed) return;
    Object().SetLocalPosition(Lerp(_beforeStep.Position, _afterStep.Position, fraction));
    Object().SetLocalRotation(Lerp(_beforeStep.Rotation, _afterStep.Rotation, fraction));
    // Read back from the object, since RestoreSolvedPose compares exactly.
    _placed = CurrentPose();
}

// A position or rotation that the game has set in the meantime is a teleport, and stands.
void RigidBody::RestoreSolvedPose() {
    if (!_placed) return;
    // Position and rotation are judged apart: a body that was only moved still gets its solved
    // rotation back.
    const bool wasMoved = Object().LocalPosition() != _placed->Position;
    const bool wasTurned = Object().LocalRotation() != _placed->Rotation;
    if (!wasMoved) Object().SetLocalPosition(_afterStep.Position);
    if (!wasTurned) Object().SetLocalRotation(_afterStep.Rotation);
    if (wasMoved || wasTurned) _placed.reset();
}

}  // namespace ironwake
