/*
 * Turns the engine's callbacks on a component into public events, so that other code can follow
 * the object's life without overriding anything. Each override raises its one event and does
 * nothing else, and the component keeps no record of moments that have passed.
 */
#pragma once

#include "engine/scene/component.h"

namespace ironwake {

// Announces each moment in the life of its object as an event.
class EngineEventsProvider final : public Component {
public:
    // True when the application pauses, false when it resumes.
    Event<bool> OnAppPaused;
    Event<bool> OnAppFocused;
    Event<> OnWake;
    Event<> OnActivatedEvent;
    Event<> OnStarted;
    Event<> OnUpdate;
    Event<> OnPhysicsStep;
    Event<> OnLateFrame;
    Event<> OnDeactivatedEvent;
    Event<> OnRemovedEvent;

private:
    void OnApplicationPause(bool isPaused) override { OnAppPaused.Raise(isPaused); }
    void OnApplicationFocus(bool hasFocus) override { OnAppFocused.Raise(hasFocus); }
    void Wake() override { OnWake.Raise(); }
    void OnEnable() override { OnActivatedEvent.Raise(); }
    void Start() override { OnStarted.Raise(); }
    void Update() override { OnUpdate.Raise(); }
    void PhysicsStep() override { OnPhysicsStep.Raise(); }
    void LateUpdate() override { OnLateFrame.Raise(); }
    void OnDisable() override { OnDeactivatedEvent.Raise(); }
    void OnDestroy() override { OnRemovedEvent.Raise(); }
};

}  // namespace ironwake
