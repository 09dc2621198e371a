#pragma once

#include <memory>
#include <optional>

#include "engine/math/ray.h"
#include "engine/physics/hull.h"

class btConvexHullShape;

namespace ironwake {

// Where a ray or a swept sphere first touches a surface.
struct SurfaceHit {
    Vec3 Point;
    Vec3 Normal;
    // How far the ray, or the centre of the sphere, had come.
    float Distance = 0;
};

// A hull, placed in the world, that can be asked what touches it.
class QueryShape {
public:
    // The hull must have a point.
    explicit QueryShape(const Hull& hull);
    ~QueryShape();

    void Place(Vec3 position, Quat rotation);
    const Bounds& WorldBounds() const { return _worldBounds; }

    // Sweeps a sphere, or with radius 0 casts a ray. There is no hit when it starts in touch with the shape.
    std::optional<SurfaceHit> Cast(const Ray& ray, float radius, float maxDistance) const;
    bool Overlaps(Vec3 center, float radius) const;
    // A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;

private:
    // The nearest surface, seen from a point; the distance is 0 or less inside.
    SurfaceHit Measure(Vec3 point) const;

    std::unique_ptr<btConvexHullShape> _shape;
    Bounds _localBounds;
    Bounds _worldBounds;
    Vec3 _position;
    Quat _rotation;
};

}  // namespace ironwake
