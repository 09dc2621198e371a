#pragma once

#include "engine/physics/query_shape.h"
#include "engine/physics/solver.h"
#include "engine/scene/component.h"

namespace ironwake {

class Mesh;
class RigidBody;

// A convex shape that moves, turns and scales with its object. Casts and overlaps find it by its object's layer
// while it is enabled. Below a rigid body it is part of that body; elsewhere it is an obstacle that nothing pushes.
class Collider : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("queryOnly", self.QueryOnly); }

    // Bodies pass through it: for shields, drones, chests and all else that is only there to be hit or tapped.
    bool QueryOnly = false;

    // The nearest rigid body at or above the object.
    Ref<RigidBody> AttachedBody() const { return _body; }

    // In the object's own space, before any scaling.
    const Hull& LocalHull() const;
    Bounds LocalBounds() const { return LocalHull().Box(); }

    Bounds WorldBounds() const { return Shape().WorldBounds(); }
    // A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const { return Shape().ClosestPoint(point); }
    bool Contains(Vec3 point) const { return Shape().Overlaps(point, 0); }

    // The shape where the object is at this very moment.
    const QueryShape& Shape() const {
        if (_placedVersion != Object().PoseVersion()) PlaceShape();
        return *_shape;
    }

private:
    friend class PhysicsWorld;
    friend class RigidBody;

    virtual Hull MakeHull() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { FindBody(); }

    void FindBody();
    Hull ScaledHull() const;
    void PlaceShape() const;
    void JoinStep(Solver& solver);
    void StandAsObstacle(Solver& solver);

    Ref<RigidBody> _body;
    mutable Hull _hull;

    mutable std::optional<QueryShape> _shape;
    mutable std::optional<uint32_t> _placedVersion;
    mutable Vec3 _shapeScale;

    std::optional<Solver::Body> _obstacle;
    uint32_t _obstacleVersion = 0;
    Vec3 _obstacleScale;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0)) : _radius(radius), _center(center) {}

    static void Fields(auto& self, auto&& field) {
        Collider::Fields(self, field);
        field("radius", self._radius);
        field("center", self._center);
    }

private:
    Hull MakeHull() const override { return {{_center}, _radius}; }

    float _radius;
    Vec3 _center;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : _size(size), _center(center) {}

    static void Fields(auto& self, auto&& field) {
        Collider::Fields(self, field);
        field("size", self._size);
        field("center", self._center);
    }

private:
    Hull MakeHull() const override { return Hull::FromBox(Bounds::FromCenter(_center, _size)); }

    Vec3 _size;
    Vec3 _center;
};

// The convex hull of a mesh's vertices and of listed points.
class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::vector<Vec3> points) : _points(std::move(points)) {}

    static void Fields(auto& self, auto&& field) {
        Collider::Fields(self, field);
        field("mesh", self._mesh);
        field("points", self._points);
    }

private:
    Hull MakeHull() const override;

    std::shared_ptr<Mesh> _mesh;
    std::vector<Vec3> _points;
};

}  // namespace ironwake
