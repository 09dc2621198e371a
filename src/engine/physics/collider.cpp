/*
 * Keeps a convex shape in step with its scene object, along two paths that each skip work while
 * the pose version is unchanged. Queries use a placed shape, built from a hull that is made at
 * first use and then scaled. The solver path goes through `JoinStep`, which gives the collider to
 * a dynamic body or maintains an obstacle of its own.
 */
#include "engine/physics/collider.h"

#include "engine/assets/component_type.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/meshes/mesh.h"

namespace ironwake {

REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(MeshCollider);

void Collider::OnEnable() {
    // A collider without a shape fails here, once, rather than in every cast.
    PlaceShape();
    FindBody();
    // Joins the list last, so a collider whose shape threw is never in it.
    Global<PhysicsWorld>().Colliders.push_back(this);
}

void Collider::OnDisable() {
    _obstacle.reset();
    if (auto* world = ExistingGlobal<PhysicsWorld>()) std::erase(world->Colliders, this);
}

void Collider::FindBody() {
    _body = Object().GetComponentInParent<RigidBody>();
}

const Hull& Collider::LocalHull() const {
    // An empty hull means not made yet, so `MakeHull` has to return at least one point or it would
    // run on every call.
    if (_hull.Points.empty()) _hull = MakeHull();
    return _hull;
}

Hull Collider::ScaledHull() const {
    return LocalHull().Transformed(ComposeMatrix(Vec3(0), Quat(), Object().Scale()));
}

void Collider::PlaceShape() const {
    const SceneObject& object = Object();
    // Only a new scale needs a new shape, because position and rotation are applied when it is
    // placed.
    if (!_shape || _shapeScale != object.Scale()) {
        _shape.emplace(ScaledHull());
        _shapeScale = object.Scale();
    }
    _shape->Place(object.Position(), object.Rotation());
    _placedVersion = object.PoseVersion();
}

// Chooses the collider's role afresh for a step. Query-only colliders take no part, those of a
// dynamic body are carried by it, and the others, including those of a body that is not dynamic,
// stand as obstacles.
void Collider::JoinStep(Solver& solver) {
    const bool isCarried = _body && _body->IsDynamic();
    // Drops an obstacle left from an earlier role, which would otherwise stay in the solver.
    if (QueryOnly || isCarried) _obstacle.reset();
    if (QueryOnly) return;

    if (isCarried) {
        _body->Carry(*this);
    } else {
        StandAsObstacle(solver);
    }
}

void Collider::StandAsObstacle(Solver& solver) {
    const SceneObject& object = Object();
    if (_obstacle && _obstacleVersion == object.PoseVersion()) return;

    const BodyMotion motion{object.Position(), object.Rotation()};
    // A body's shape has its scale baked in, so a move only updates the motion while a change of
    // scale needs a new body.
    if (_obstacle && _obstacleScale == object.Scale()) {
        _obstacle->SetMotion(motion);
    } else {
        _obstacle.emplace(solver, std::vector{ScaledHull()}, BodyResponse(), motion);
    }
    _obstacleVersion = object.PoseVersion();
    _obstacleScale = object.Scale();
}

Hull MeshCollider::MakeHull() const {
    std::vector<Vec3> points = _points;
    if (_mesh) {
        for (const MeshVertex& vertex : _mesh->Vertices()) points.push_back(vertex.Position);
    }
    if (points.empty()) throw AssetError("a MeshCollider needs a mesh or points");

    // A flat-shaded mesh has each corner once for every face that meets there.
    std::ranges::sort(points, {}, [](Vec3 point) { return std::tuple(point.x, point.y, point.z); });
    // Removes only neighbours that are exactly equal, hence the sort: a flat-shaded cube goes from
    // 24 vertices to 8 points.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return {std::move(points)};
}

}  // namespace ironwake
