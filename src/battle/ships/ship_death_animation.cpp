#include "battle/ships/ship_death_animation.h"

#include "battle/stage/entity_spawn_animator.h"
#include "engine/assets/component_type.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/time.h"

namespace ironwake {
namespace {

constexpr float kSinkSeconds = 4;
constexpr float kSinkSpeed = 1.5f;
constexpr float kDepthAtTheEnd = 0.5f;
constexpr float kLeastUpright = 0.5f;

// A big boss towers many times its hull's height over the sea, and its masts must be under before it is gone.
float SinkSpeed(const SceneObject& view, float startScale) {
    float top = 0;
    for (const Ref<MeshRenderer>& part : view.GetComponentsInChildren<MeshRenderer>()) {
        top = std::max(top, part->WorldBounds().Max.y);
    }
    const float sinking = kSinkSeconds * std::max(view.Up().y, kLeastUpright);
    return std::max(kSinkSpeed * std::sqrt(startScale), (top + kDepthAtTheEnd) / sinking);
}

}  // namespace

REGISTER_COMPONENT(ShipDeathAnimation);

void ShipDeathAnimation::Play() {
    const Ref<SceneObject> ship = Object().Parent();
    if (!ship) return;

    // A ship may be sunk while it is still rising, and the rise is relative to the ship.
    if (const auto spawnAnimator = GetComponent<EntitySpawnAnimator>()) spawnAnimator->StopAllRoutines();

    Object().SetParent(nullptr);
    StopAllRoutines();
    StartRoutine(Animate(ship->LocalScale().x));
}

// A wreck goes on sinking behind a dialog.
Routine ShipDeathAnimation::Animate(float startScale) {
    const float speed = SinkSpeed(Object(), startScale);
    for (float timer = 0; timer < kSinkSeconds; timer += Time::UnscaledDelta()) {
        Object().SetPosition(Object().Position() - Object().Up() * (speed * Time::UnscaledDelta()));
        co_await EndOfFrame();
    }
    Object().Destroy();
}

}  // namespace ironwake
