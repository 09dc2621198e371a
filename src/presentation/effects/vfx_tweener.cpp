/*
 * Drives poses and material numbers from curves. VfxTweener moves the clock of each tween on and
 * then applies those that are still active, while SimpleRotationTransform adds a small turn in
 * each frame.
 */
#include "presentation/effects/vfx_tweener.h"

#include "engine/assets/component_type.h"
#include "engine/math/rotation.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace ironwake {
namespace {

Vec3 WithDrivenAxes(Vec3 current, const VfxTweener::TransformTween& tween) {
    const float value = tween.Curve.Evaluate(tween.CurrentTime / tween.Duration);
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // With factors of (0, 2, 0) and a curve value of 0.5, y becomes 1 while x and z keep what
        // they had.
        if (tween.ValueMultipliers[axis] != 0) current[axis] = tween.ValueMultipliers[axis] * value;
    }
    return current;
}

}  // namespace

REGISTER_COMPONENT(VfxTweener);
REGISTER_COMPONENT(SimpleRotationTransform);

void VfxTweener::TweenData::Advance(float seconds) {
    CurrentTime += seconds;
    // Keeps the overshoot, so a loop does not lose time: 1.05 in a duration of 1 goes on at 0.05.
    if (Loop && CurrentTime >= Duration) CurrentTime -= Duration;
}

void VfxTweener::OnEnable() {
    for (TweenData& tween : TransformTweens) tween.CurrentTime = 0;
    for (TweenData& tween : MaterialTweens) tween.CurrentTime = 0;
}

void VfxTweener::Update() {
    for (TransformTween& tween : TransformTweens) {
        tween.Advance(Time::Delta());
        // A tween that has run out is no longer applied, so the object keeps the pose of the last
        // active frame.
        if (tween.Active()) Apply(tween);
    }
    for (MaterialTween& tween : MaterialTweens) {
        tween.Advance(Time::Delta());
        if (!tween.Active()) continue;
        tween.TargetRenderer->OwnMaterial()->SetFloat(tween.TargetProperty, tween.Curve.Evaluate(tween.CurrentTime));
    }
}

void VfxTweener::Apply(const TransformTween& tween) {
    SceneObject& object = Object();
    switch (tween.Target) {
        case TransformType::Position: return object.SetLocalPosition(WithDrivenAxes(object.LocalPosition(), tween));
        case TransformType::Scale: return object.SetLocalScale(WithDrivenAxes(object.LocalScale(), tween));
        case TransformType::Rotation:
            // Single axes can be replaced only in angles, hence the way from the quaternion to
            // Euler angles and back.
            return object.SetLocalRotation(FromEuler(WithDrivenAxes(ToEuler(object.LocalRotation()), tween)));
    }
}

void SimpleRotationTransform::Update() {
    // Normalizing keeps rounding errors from building up over many small multiplications.
    Object().SetLocalRotation(Normalized(Object().LocalRotation() * FromEuler(Speed * Time::UnscaledDelta())));
}

}  // namespace ironwake
