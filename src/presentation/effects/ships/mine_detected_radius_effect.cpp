/*
 * Fades a ring in around a mine, holds it while the mine is active, fades it out and then releases
 * the effect. Update moves the ring along independently of the fading.
 */
#include "presentation/effects/ships/mine_detected_radius_effect.h"

#include "engine/assets/component_type.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace ironwake {

REGISTER_COMPONENT(MineDetectedRadiusEffect);

void MineDetectedRadiusEffect::Wake() {
    _ring = WaterRing(*DetectedDistance);
}

void MineDetectedRadiusEffect::Update() {
    // Once the mine is gone, the ring stays at its last place while it fades out.
    if (!Target) return;
    Object().SetPose(Target->Position(), Target->Rotation());
    _ring.LayAround(*Target);
}

Routine MineDetectedRadiusEffect::PlayTask() {
    co_await DisappearTask();
    while (Target && Target->IsActiveSelf()) co_await NextFrame();
    co_await ReappearTask();
    Release();
}

Routine MineDetectedRadiusEffect::DisappearTask() {
    for (float elapsed = 0; elapsed < DisappearDuration; elapsed += Time::Delta()) {
        // The factor reaches 1 at half of the duration, after 1.5 s of 3.
        _ring.SetBrightness(2 * elapsed / DisappearDuration);
        co_await NextFrame();
    }
}

Routine MineDetectedRadiusEffect::ReappearTask() {
    for (float elapsed = 0; elapsed < ReappearDuration; elapsed += Time::Delta()) {
        _ring.SetBrightness(1 - elapsed / ReappearDuration);
        co_await NextFrame();
    }
}

}  // namespace ironwake
