/*
 * Runs Bullet's rigid-body world behind plain structs. A Body owns its Bullet shapes, joins the
 * world when it is made and leaves when it is destroyed; around a step its motion is written with
 * SetMotion and read with Motion. Bullet's gravity is off, so velocities must arrive with forces
 * already applied.
 */
#include "engine/physics/solver.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_types.h"

namespace ironwake {
namespace {

// Hulls are wet and smooth: a ship that meets a shore at an angle slides along it.
constexpr float kFriction = 0.3f;
// Contacts are found far more cheaply between slightly rounded shapes than between sharp ones.
constexpr float kLeastRounding = 0.04f;

// Bullet's own default is 4096 for each pool; when one is full, it falls back to the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

}  // namespace

// Dynamics points to the four members above it, so it must stay last: built last and destroyed
// first.
struct Solver::World {
    btDefaultCollisionConfiguration Configuration{SmallPools()};
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Contacts;
    btDiscreteDynamicsWorld Dynamics{&Dispatcher, &Broadphase, &Contacts, &Configuration};
};

struct Solver::Body::Parts {
    std::vector<std::unique_ptr<btConvexHullShape>> Hulls;
    btCompoundShape Shape{false};
    btRigidBody Body{0, nullptr, &Shape};
};

Solver::Solver() : _world(std::make_shared<World>()) {
    _world->Dynamics.setGravity({0, 0, 0});
    _world->Dynamics.setForceUpdateAllAabbs(false);
}

void Solver::Step(float seconds) {
    // With no substeps allowed, Bullet takes one step of exactly this length instead of cutting
    // time into its own fixed steps.
    _world->Dynamics.stepSimulation(seconds, 0);
}

Solver::Body::Body(Solver& solver, std::span<const Hull> hulls, const BodyResponse& response, const BodyMotion& motion)
    : _world(solver._world), _parts(std::make_unique<Parts>()) {
    for (Hull hull : hulls) {
        // A sharp box gets 0.04, while a sphere of 0.5 keeps its own radius.
        hull.Radius = std::max(hull.Radius, kLeastRounding);
        _parts->Hulls.push_back(ToBullet(hull));
        _parts->Shape.addChildShape(btTransform::getIdentity(), _parts->Hulls.back().get());
    }

    btRigidBody& body = _parts->Body;
    body.setMassProps(response.Mass, ToBullet(response.Inertia));
    body.setLinearFactor(ToBullet(response.LinearFreedom));
    body.setAngularFactor(ToBullet(response.AngularFreedom));
    body.setFriction(kFriction);
    // No gyroscopic forces, and no falling asleep on a calm sea.
    body.setFlags(0);
    if (response.Mass > 0) body.setActivationState(DISABLE_DEACTIVATION);

    SetMotion(motion);
    _world->Dynamics.addRigidBody(&body);
}

Solver::Body::~Body() {
    // The world holds a plain pointer to the body, so it must let go before _parts is freed.
    _world->Dynamics.removeRigidBody(&_parts->Body);
}

void Solver::Body::SetMotion(const BodyMotion& motion) {
    btRigidBody& body = _parts->Body;
    body.setLinearVelocity(ToBullet(motion.Velocity));
    body.setAngularVelocity(ToBullet(motion.AngularVelocity));
    body.setCenterOfMassTransform(ToBullet(motion.Position, motion.Rotation));
    // Step refreshes the boxes of active bodies only, so a static body that is moved needs it done
    // here.
    if (body.isStaticObject() && body.isInWorld()) _world->Dynamics.updateSingleAabb(&body);
}

BodyMotion Solver::Body::Motion() const {
    const btRigidBody& body = _parts->Body;
    return {FromBullet(body.getCenterOfMassPosition()), FromBullet(body.getOrientation()),
            FromBullet(body.getLinearVelocity()), FromBullet(body.getAngularVelocity())};
}

}  // namespace ironwake
