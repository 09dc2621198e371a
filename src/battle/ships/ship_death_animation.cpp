#include "battle/ships/ship_death_animation.h"

#include "battle/stage/entity_spawn_animator.h"
#include "engine/assets/component_type.h"
#include "engine/scene/time.h"

namespace ironwake {
namespace {

constexpr float kSinkSeconds = 4;
constexpr float kSinkSpeed = 1.5f;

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
    const float speed = kSinkSpeed * std::sqrt(startScale);
    for (float timer = 0; timer < kSinkSeconds; timer += Time::UnscaledDelta()) {
        Object().SetPosition(Object().Position() - Object().Up() * (speed * Time::UnscaledDelta()));
        co_await EndOfFrame();
    }
    Object().Destroy();
}

}  // namespace ironwake
