#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/easing.h"
#include "engine/scene/scene_object.h"

namespace ironwake {

// A change that is spread over some seconds:
//
//     _slide = TweenLocalPosition(model, target, 0.8f).Unscaled().OnComplete(Callback(&Carousel::Rest));
//
// Unlike a routine it goes on while its object is inactive; it ends, without completing, when that is destroyed.
// This is a handle, and dropping it leaves the tween running.
class Tween {
public:
    Tween() = default;

    // Calls `apply` every frame with the eased progress, the last time with 1.
    static Tween Start(Ref<SceneObject> target, float seconds, std::function<void(float progress)> apply);

    // The default is Ease::OutQuad, in scaled time.
    Tween SetEase(Ease ease) const;
    Tween Unscaled() const;
    Tween OnComplete(std::function<void()> handler) const;

    bool IsRunning() const;
    // Leaves the value where it is, and does not complete.
    void Kill() const;

private:
    friend class TweenRunner;
    struct State;

    std::weak_ptr<State> _state;
};

// Each starts from the pose that the object has at this moment. A rotation goes the short way round.
Tween TweenLocalPosition(Ref<SceneObject> target, Vec3 position, float seconds);
Tween TweenLocalRotation(Ref<SceneObject> target, Quat rotation, float seconds);

// Moves all tweens on once a frame, as Global<TweenRunner>().
class TweenRunner {
public:
    TweenRunner();

private:
    friend class Tween;

    void Update();

    std::vector<std::shared_ptr<Tween::State>> _tweens;
};

}  // namespace ironwake
