/*
 * Answers casts and overlap questions by going through the world's colliders in two stages. A
 * collider must first be on a wanted layer and have a box that meets the box of the whole query;
 * only then is its exact shape asked. Rays are sphere casts of radius 0, so the casts share one
 * path, and differ in whether they keep the nearest hit or sort them all.
 */
#include "engine/physics/physics.h"

#include "base/globals.h"
#include "engine/physics/physics_world.h"

namespace ironwake::Physics {
namespace {

// A battle has some dozens of colliders, nearly all of them moving. Looking at each one's box is cheaper than
// keeping a tree of them up to date.
void ForEachCollider(LayerMask layers, const Bounds& region, auto&& visit) {
    // The live list is walked, so visit must not enable or disable a collider.
    for (Collider* collider : Global<PhysicsWorld>().Colliders) {
        if (layers.Contains(collider->Object().Layer) && collider->Shape().WorldBounds().Intersects(region)) {
            visit(*collider);
        }
    }
}

void ForEachHit(Ray ray, float radius, float maxDistance, LayerMask layers, auto&& visit) {
    // Far beyond any scene, but finite, so that the cast has a box.
    constexpr float kLongestCast = 1e6f;

    ray.Direction = Normalized(ray.Direction);
    // The negated test turns away a NaN distance too.
    if (ray.Direction == Vec3(0) || !(maxDistance > 0)) return;
    maxDistance = std::min(maxDistance, kLongestCast);

    const Vec3 end = ray.PointAt(maxDistance);
    // Holds the sphere at both ends and all the way between: from x = 0 to x = 10 with radius 1,
    // the box spans -1 to 11.
    const Bounds swept{glm::min(ray.Origin, end) - radius, glm::max(ray.Origin, end) + radius};
    ForEachCollider(layers, swept, [&](Collider& collider) {
        const auto surface = collider.Shape().Cast(ray, radius, maxDistance);
        if (!surface) return;
        const Ref<RigidBody> body = collider.AttachedBody();
        visit(RaycastHit{*surface, collider, body, body ? body->Object() : collider.Object()});
    });
}

}  // namespace

std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask layers) {
    return SphereCast(ray, 0, maxDistance, layers);
}

std::optional<RaycastHit> SphereCast(Ray ray, float radius, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    ForEachHit(ray, radius, maxDistance, layers, [&](const RaycastHit& hit) {
        // Of equal distances the first one found stays, which agrees with the stable sort in
        // SphereCastAll.
        if (!nearest || hit.Distance < nearest->Distance) nearest = hit;
    });
    return nearest;
}

std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance, LayerMask layers) {
    return SphereCastAll(ray, 0, maxDistance, layers);
}

std::vector<RaycastHit> SphereCastAll(Ray ray, float radius, float maxDistance, LayerMask layers) {
    std::vector<RaycastHit> hits;
    ForEachHit(ray, radius, maxDistance, layers, [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::ranges::stable_sort(hits, {}, &RaycastHit::Distance);
    return hits;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    std::vector<Ref<Collider>> touched;
    ForEachCollider(layers, {center - radius, center + radius}, [&](Collider& collider) {
        if (collider.Shape().Overlaps(center, radius)) touched.emplace_back(collider);
    });
    return touched;
}

}  // namespace ironwake::Physics
