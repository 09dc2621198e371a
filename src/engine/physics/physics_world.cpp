/*
 * Ties the bodies to the phases of a frame. Before a step the solved poses come back, then the
 * solver moves the bodies, and once the steps are done the objects are set to blended poses.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/application.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/time.h"

namespace ironwake {

PhysicsWorld::PhysicsWorld() {
    App().OnBeforePhysicsStep.Add([this] { RestoreSolvedPoses(); });
    App().OnSolvePhysics.Add([this] { Solve(); });
    App().OnAfterPhysics.Add([this] { ShowPosesBetweenSteps(); });
}

void PhysicsWorld::RestoreSolvedPoses() {
    // A second step in the same frame finds the flag down and the solved poses still in place.
    if (!std::exchange(_isBetweenSteps, false)) return;
    for (RigidBody* body : Bodies) body->RestoreSolvedPose();
}

void PhysicsWorld::ShowPosesBetweenSteps() {
    // Also in a frame without a step, which is how a teleport is noticed there.
    RestoreSolvedPoses();
    const float fraction = Global<FrameClock>().StepFraction();
    for (RigidBody* body : Bodies) body->ShowPoseBetweenSteps(fraction);
    _isBetweenSteps = true;
}

void PhysicsWorld::Solve() {
    if (Bodies.empty()) return;
    // Colliders go first: BeginStep reads the pieces carried so far and then empties the list.
    for (Collider* collider : Colliders) collider->JoinStep(_solver);
    for (RigidBody* body : Bodies) body->BeginStep(_solver);
    _solver.Step(Time::kPhysicsStep);
    for (RigidBody* body : Bodies) body->EndStep();
}

}  // namespace ironwake
