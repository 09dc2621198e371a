/*
 * Runs two routines side by side, one scaling the object and one setting its local height, each
 * until its own curve ends.
 */
#include "battle/stage/entity_spawn_animator.h"

#include "battle/stage/curves_list.h"
#include "engine/assets/component_type.h"
#include "engine/scene/time.h"

namespace ironwake {
namespace {

// Hands over the curve's value every frame, the last time that of its last key.
Routine Follow(Curve curve, std::function<void(float)> apply) {
    for (float time = 0; time < curve.Duration(); time += Time::UnscaledDelta()) {
        apply(curve.Evaluate(time));
        co_await NextFrame();
    }
    // The loop stops short of the end, so the final value is set here, even for a curve of no
    // length.
    apply(curve.Evaluate(curve.Duration()));
}

}  // namespace

REGISTER_COMPONENT(EntitySpawnAnimator);

void EntitySpawnAnimator::SetScale(Vec3 targetScale) {
    const Vec3 start = Object().LocalPosition();
    const auto grow = [this, targetScale](float share) { Object().SetLocalScale(targetScale * share); };
    const auto rise = [this, start](float height) { Object().SetLocalPosition(WithY(start, height)); };

    // Routines left from an earlier call would go on writing the same scale and position.
    StopAllRoutines();
    StartRoutine(Follow(_curvesList->EntityScaleAnimationCurve, grow));
    StartRoutine(Follow(_curvesList->EntitySpawnPositionAnimCurve, rise));
}

}  // namespace ironwake
