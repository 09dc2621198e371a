#include "engine/physics/query_shape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/math/rotation.h"
#include "engine/physics/bullet_types.h"

namespace ironwake {
namespace {

constexpr float kTouchDistance = 2e-3f;
constexpr int kMaxAdvances = 24;

// How far along the ray it enters the box: 0 when it starts inside, nothing when it misses.
std::optional<float> EnterBox(const Ray& ray, float maxDistance, Vec3 min, Vec3 max) {
    float enter = 0;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = min[axis] - ray.Origin[axis];
        const float toMax = max[axis] - ray.Origin[axis];
        const float pace = ray.Direction[axis];
        if (pace == 0) {
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        enter = std::max(enter, (pace > 0 ? toMin : toMax) / pace);
        leave = std::min(leave, (pace > 0 ? toMax : toMin) / pace);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

}  // namespace

QueryShape::QueryShape(const Hull& hull)
    : _shape(ToBullet(hull)), _localBounds(hull.Box()), _worldBounds(_localBounds) {}

QueryShape::~QueryShape() = default;

void QueryShape::Place(Vec3 position, Quat rotation) {
    _position = position;
    _rotation = rotation;
    _worldBounds = _localBounds.Transformed(ComposeMatrix(position, rotation, Vec3(1)));
}

SurfaceHit QueryShape::Measure(Vec3 point) const {
    // Working in the shape's own space keeps the precision far from the world's origin.
    const Vec3 local = Inverse(_rotation) * (point - _position);
    const btSphereShape probe(0);
    btGjkEpaSolver2::sResults nearest;
    const bool isOutside = btGjkEpaSolver2::Distance(_shape.get(), btTransform::getIdentity(), &probe,
                                                     ToBullet(local, Quat()), -ToBullet(local), nearest);
    if (!isOutside) return {point, Vec3(0), 0};

    const Vec3 normal = _rotation * -FromBullet(nearest.normal);
    const float distance = nearest.distance - _shape->getMargin();
    return {point - normal * distance, normal, distance};
}

// Conservative advancement: a convex shape lies wholly behind the plane through its nearest point, so the
// sphere may safely travel as far as that plane, and look again from there.
std::optional<SurfaceHit> QueryShape::Cast(const Ray& ray, float radius, float maxDistance) const {
    // The box is padded so that a cast from outside it never begins in touch with the shape.
    const float reach = radius + 10 * kTouchDistance;
    const auto entry = EnterBox(ray, maxDistance, _worldBounds.Min - reach, _worldBounds.Max + reach);
    if (!entry) return std::nullopt;

    float travelled = *entry;
    SurfaceHit nearest = Measure(ray.PointAt(travelled));
    if (nearest.Distance <= radius) return std::nullopt;

    for (int advance = 0; advance < kMaxAdvances; ++advance) {
        const Vec3 normal = nearest.Normal;
        const float approach = -Dot(ray.Direction, normal);
        if (approach <= 0) return std::nullopt;
        travelled += (nearest.Distance - radius) / approach;
        if (travelled > maxDistance) return std::nullopt;

        const Vec3 center = ray.PointAt(travelled);
        nearest = Measure(center);
        if (nearest.Distance - radius < kTouchDistance) return SurfaceHit{center - normal * radius, normal, travelled};
    }
    return std::nullopt;
}

bool QueryShape::Overlaps(Vec3 center, float radius) const {
    if (Distance(_worldBounds.ClosestPoint(center), center) > radius) return false;
    return Measure(center).Distance <= radius;
}

Vec3 QueryShape::ClosestPoint(Vec3 point) const {
    const SurfaceHit nearest = Measure(point);
    return nearest.Distance > 0 ? nearest.Point : point;
}

}  // namespace ironwake
