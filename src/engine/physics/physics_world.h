#pragma once

#include <vector>

#include "engine/physics/solver.h"

namespace ironwake {

class Collider;
class RigidBody;

// All enabled bodies and colliders, as Global<PhysicsWorld>(). This is the engine's own side of physics: game code
// uses RigidBody, Collider and the queries of physics.h.
//
// A frame holds one step or two, which would make ships judder. So outside the steps each object is shown part of
// the way from its last pose but one to its last.
class PhysicsWorld {
public:
    PhysicsWorld();

    // In the order in which they were enabled, which makes every run with the same seed alike.
    std::vector<Collider*> Colliders;
    std::vector<RigidBody*> Bodies;

private:
    void RestoreSolvedPoses();
    void Solve();
    void ShowPosesBetweenSteps();

    Solver _solver;
    bool _isBetweenSteps = false;
};

}  // namespace ironwake
