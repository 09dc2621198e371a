/*
 * Runs the trails behind projectiles. Attach puts a trail on its carrier, PlayTask waits until
 * Detach clears the flag, and then leaves the longest trail time to fade before it releases the
 * effect. TrailLifetimeAnimation separately reshapes a single trail as it ages.
 */
#include "presentation/effects/trail_effect.h"

#include "engine/assets/component_type.h"
#include "engine/math/random.h"
#include "engine/render/ribbons/trail_renderer.h"
#include "engine/scene/time.h"

namespace ironwake {

REGISTER_COMPONENT(TrailEffect);
REGISTER_COMPONENT(TrailLifetimeAnimation);

void TrailEffect::Wake() {
    _trails = Object().GetComponentsInChildren<TrailRenderer>();
    if (_trails.empty()) throw AssetError("A trail effect needs a TrailRenderer");
    for (const Ref<TrailRenderer>& trail : _trails) _lifetime = std::max(_lifetime, trail->Lifetime);
}

void TrailEffect::Attach(SceneObject& target) {
    _attached = true;
    Object().SetParent(target);
    Object().SetLocalScale(Vec3(1));
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalRotation(Quat());
}

// A carrier that was put away first, as a torpedo is in the blow that sinks the ship, has ended the run: nothing is
// left to fade, and the routine that would have returned the trail has gone.
void TrailEffect::Detach() {
    // This has to be read before the change of parent, which can make the trail active again.
    const bool hasEnded = !Object().IsActiveInHierarchy();
    _attached = false;
    Object().SetParent(EffectsHost());
    if (hasEnded) Release();
}

Routine TrailEffect::PlayTask() {
    // Points from an earlier use would otherwise be joined to the new place by a streak.
    for (const Ref<TrailRenderer>& trail : _trails) trail->Clear();
    co_await NextFrame();
    while (_attached) co_await NextFrame();
    co_await Seconds(_lifetime);
    Release();
}

void TrailLifetimeAnimation::Wake() {
    _trail = GetComponent<TrailRenderer>();
    _sourceGradient = _trail->ColorGradient;
    // The tint is multiplied into the keys, so there has to be at least one.
    if (_sourceGradient.Keys.empty()) _sourceGradient.Keys.emplace_back();
}

void TrailLifetimeAnimation::OnEnable() {
    StartRoutine(Animate(Random::Range(MinLifetime, MaxLifetime)));
}

Routine TrailLifetimeAnimation::Animate(float lifetime) {
    for (float timeLeft = lifetime; timeLeft > 0; timeLeft -= Time::Delta()) {
        // With a lifetime of 2 and 1.5 left, the fraction is 0.25. A lifetime of 0 skips the loop,
        // and with it the division.
        Apply(1 - timeLeft / lifetime);
        co_await NextFrame();
    }
    Apply(1);
}

void TrailLifetimeAnimation::Apply(float fraction) {
    const Color tint = ColorOverLifetime.Evaluate(fraction);
    _trail->WidthMultiplier = WidthOverLifetime.Evaluate(fraction);
    // Starts from the untouched gradient each time, or the tints would pile up: 0.5 applied twice
    // would leave 0.25.
    _trail->ColorGradient = _sourceGradient;
    for (GradientKey& key : _trail->ColorGradient.Keys) key.Value = key.Value * tint;
}

}  // namespace ironwake
