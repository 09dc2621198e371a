/*
 * Keeps running tweens in one TweenRunner, which advances them whenever the application raises
 * OnAnimate. The runner owns each state, and a Tween holds a weak pointer to it, so settings made
 * through a handle do nothing once the runner has dropped the state. A tween ends when its time is
 * up, when it is killed, when its target is gone or when its code throws.
 */
#include "engine/scene/tween.h"

#include "base/globals.h"
#include "base/log.h"
#include "engine/math/rotation.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"

namespace ironwake {

struct Tween::State {
    bool IsRunning() const { return !IsOver && Target; }

    void Advance() {
        Elapsed += IsUnscaled ? Time::UnscaledDelta() : Time::Delta();
        // Decided before the division, so a tween of 0 seconds goes straight to 1. A tween of 0.8
        // s that has run for 0.2 s passes 0.25 to Eased.
        const bool isDue = Elapsed >= Seconds;
        Apply(isDue ? 1 : Eased(Pace, Elapsed / Seconds));
        // Apply may itself have killed the tween or destroyed the target, and then OnComplete must
        // not run.
        if (!isDue || !IsRunning()) return;

        IsOver = true;
        if (OnComplete) OnComplete();
    }

    Ref<SceneObject> Target;
    float Seconds = 0;
    std::function<void(float)> Apply;
    std::function<void()> OnComplete;
    Ease Pace = Ease::OutQuad;
    bool IsUnscaled = false;
    float Elapsed = 0;
    bool IsOver = false;
};

Tween Tween::Start(Ref<SceneObject> target, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween._state = Global<TweenRunner>()._tweens.emplace_back(new State{target, seconds, std::move(apply)});
    return tween;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = _state.lock()) state->Pace = ease;
    return *this;
}

Tween Tween::Unscaled() const {
    if (const auto state = _state.lock()) state->IsUnscaled = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> handler) const {
    if (const auto state = _state.lock()) state->OnComplete = std::move(handler);
    return *this;
}

bool Tween::IsRunning() const {
    const auto state = _state.lock();
    return state && state->IsRunning();
}

void Tween::Kill() const {
    if (const auto state = _state.lock()) state->IsOver = true;
}

Tween TweenLocalPosition(Ref<SceneObject> target, Vec3 position, float seconds) {
    // The start is captured by value now, so later moves of the object by other code do not shift
    // the path.
    return Tween::Start(target, seconds, [=, from = target->LocalPosition()](float progress) {
        target->SetLocalPosition(glm::mix(from, position, progress));
    });
}

Tween TweenLocalRotation(Ref<SceneObject> target, Quat rotation, float seconds) {
    return Tween::Start(target, seconds, [=, from = target->LocalRotation()](float progress) {
        target->SetLocalRotation(Slerp(from, rotation, progress));
    });
}

TweenRunner::TweenRunner() {
    App().OnAnimate.Add([this] { Update(); });
}

void TweenRunner::Update() {
    // A tween that a handler starts is added behind these, and begins with the next frame.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // The reference outlives a growing vector, since the states lie on the heap and only their
        // pointers move.
        Tween::State& tween = *_tweens[i];
        try {
            if (tween.IsRunning()) tween.Advance();
        } catch (const std::exception& exception) {
            // Without this the same tween would run, and could throw, again in the next frame.
            tween.IsOver = true;
            Log::Exception(exception, tween.Target ? tween.Target->Path() : "");
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace ironwake
