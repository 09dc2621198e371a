/*
 * Converts vectors, rotations and hulls between the engine's types and Bullet's, so that the rest
 * of the physics code need not know how their layouts differ.
 */
#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/hull.h"

// Between our types and Bullet's. Only sources of this folder include it.

namespace ironwake {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// Bullet stores w last, while this constructor takes it first.
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline std::unique_ptr<btConvexHullShape> ToBullet(const Hull& hull) {
    auto shape = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds until all points are in. They include the margin, which
    // rounds the hull, so it is set before they are computed.
    for (Vec3 point : hull.Points) shape->addPoint(ToBullet(point), false);
    shape->setMargin(hull.Radius);
    shape->recalcLocalAabb();
    return shape;
}

}  // namespace ironwake
