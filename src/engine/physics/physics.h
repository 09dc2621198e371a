#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace ironwake {

// What a cast has struck.
struct RaycastHit : SurfaceHit {
    Ref<ironwake::Collider> Collider;
    Ref<RigidBody> Body;
    // The body's object when the collider belongs to one, else the collider's.
    Ref<SceneObject> Object;
};

// Questions to the enabled colliders on some layers, answered for where their objects are at this very moment.
// A cast ignores whatever it starts in or touches at its start. Its direction need not have unit length; a zero
// direction hits nothing.
namespace Physics {

inline const Vec3 kGravity{0, -9.81f, 0};

// The nearest hit.
std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask layers = kAllLayers);
std::optional<RaycastHit> SphereCast(Ray ray, float radius, float maxDistance, LayerMask layers = kAllLayers);

// One hit for each collider on the way, the nearest first.
std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance, LayerMask layers = kAllLayers);
std::vector<RaycastHit> SphereCastAll(Ray ray, float radius, float maxDistance, LayerMask layers = kAllLayers);

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);

}  // namespace Physics

}  // namespace ironwake
