/*
 * Plays clips as a routine that wakes once a frame, poses the object and calls the actions whose
 * time has passed. Animation and Animator only choose the clip; both start it through PlayClip, so
 * a new clip replaces the one that is running.
 */
#include "engine/animation/animation.h"

#include "engine/assets/component_type.h"
#include "engine/scene/time.h"

namespace ironwake {

REGISTER_COMPONENT(Animation);
REGISTER_COMPONENT(Animator);

namespace {

constexpr float kBeforeTheStart = -1;

void CallAction(SceneObject& object, const std::string& name) {
    bool isHeard = false;
    // Every component with the action is called, not just the first.
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        const ComponentType* type = component ? ComponentType::Find(*component) : nullptr;
        if (!type || !type->Actions.contains(name)) continue;
        type->Actions.at(name)(*component, "");
        isHeard = true;
    }
    if (!isHeard) throw AssetError("no component has the action \"" + name + "\"");
}

}  // namespace

void ClipPlayer::PlayClip(std::shared_ptr<const AnimationClip> clip) {
    // Comes before the test, so a null clip simply stops the current one.
    Stop();
    if (clip && IsActiveAndEnabled()) _playback = StartRoutine(Run(std::move(clip)));
}

// Events wait for the frame after the start, when every component that might hear them has woken.
Routine ClipPlayer::Run(std::shared_ptr<const AnimationClip> clip) {
    const float length = clip->Length();
    float time = 0;
    // Events are raised when later than this mark, so it must lie below zero for an event at time
    // 0 to count.
    float eventsRaisedUntil = kBeforeTheStart;
    clip->Sample(Object(), time);
    do {
        co_await NextFrame();
        time += _usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
        // In a loop of length 2, a step from 1.9 to 2.3 first raises the events after 1.9 up to 2,
        // then goes on at 0.3 and raises those from 0 to 0.3. A clip of no length does not loop,
        // and ends after one frame.
        if (clip->Loops && length > 0 && time >= length) {
            RaiseEvents(*clip, std::exchange(eventsRaisedUntil, kBeforeTheStart), length);
            time = std::fmod(time, length);
        }
        clip->Sample(Object(), time);
        RaiseEvents(*clip, std::exchange(eventsRaisedUntil, time), time);
    } while (time < length);
}

void ClipPlayer::RaiseEvents(const AnimationClip& clip, float after, float until) {
    for (const AnimationEvent& event : clip.Events) {
        if (event.Time > after && event.Time <= until) CallAction(Object(), event.FunctionName);
    }
}

void Animation::OnEnable() {
    if (PlayAutomatically) Play();
}

void Animator::SetBool(const std::string& name, bool value) {
    const auto found = _parameters.find(name);
    if (found == _parameters.end()) throw AssetError(Object().Path() + " has no animator parameter \"" + name + "\"");

    Parameter& parameter = found->second;
    // An inactive object returns before the value is stored, so the change is not remembered for
    // later.
    if (!IsActiveAndEnabled() || std::exchange(parameter.Value, value) == value) return;
    const std::shared_ptr<const AnimationClip>& clip = value ? parameter.On : parameter.Off;
    _currentLength = clip ? clip->Length() : 0;
    PlayClip(clip);
}

void Animator::OnDisable() {
    Stop();
    // Set directly, so no Off clip plays.
    for (auto& [name, parameter] : _parameters) parameter.Value = false;
}

}  // namespace ironwake
