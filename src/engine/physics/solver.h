#pragma once

#include <memory>
#include <span>

#include "engine/physics/hull.h"

namespace ironwake {

// Where a body's centre of mass is and how it moves, in world space. Spin is in radians a second.
struct BodyMotion {
    Vec3 Position;
    Quat Rotation;
    Vec3 Velocity;
    Vec3 AngularVelocity;
};

// How a body yields to a push.
struct BodyResponse {
    // 0 for a body that nothing moves.
    float Mass = 0;
    // About the body's own axes.
    Vec3 Inertia;
    // For each world axis, 1 when the body may move along or turn about it, else 0.
    Vec3 LinearFreedom{1};
    Vec3 AngularFreedom{1};

    bool operator==(const BodyResponse&) const = default;
};

// Moves bodies by their velocities and keeps them from passing through each other. It knows nothing of forces
// or of the scene, and the same calls in the same order always give the same result.
class Solver {
    struct World;

public:
    // Takes part for as long as it lives.
    class Body {
    public:
        // The hulls are in the body's own space, about its centre of mass.
        Body(Solver& solver, std::span<const Hull> hulls, const BodyResponse& response, const BodyMotion& motion);
        ~Body();

        void SetMotion(const BodyMotion& motion);
        BodyMotion Motion() const;

    private:
        struct Parts;

        std::shared_ptr<World> _world;
        std::unique_ptr<Parts> _parts;
    };

    Solver();

    void Step(float seconds);

private:
    std::shared_ptr<World> _world;
};

}  // namespace ironwake
