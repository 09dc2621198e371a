#pragma once

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "base/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace ironwake {

// One piece of an object's looks or behaviour. Override the callbacks that it needs: the others cost nothing.
// An exception that leaves a callback, routine or handler is logged with the object's path, and the frame goes on.
// For templates to place it, give it a field list and REGISTER_COMPONENT (engine/assets/component_type.h).
class Component : public Entity {
public:
    ~Component() override;

    static void Fields(auto&, auto&&) {}

    SceneObject& Object() const { return *_object; }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }

    // A disabled component gets no updates, but still wakes, and its routines run on.
    bool IsEnabled() const { return _isEnabled; }
    bool IsActiveAndEnabled() const { return _isRunning; }
    void SetEnabled(bool enabled);

    // Takes this component off its object, at the end of the frame or at once.
    void DestroyComponent();
    void DestroyComponentImmediate();

    // Runs the routine's first step at once. Routines end when the object is deactivated, and none starts on an
    // inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Calls after so much scaled time, even if the object has been deactivated meanwhile.
    RoutineHandle CallAfter(float seconds, std::function<void()> call);
    void CancelDelayedCalls();

    // Subscribes to anything with a Subscribe method. The handler is a lambda or a method of this component, and
    // takes either the event's arguments or none.
    Subscription Listen(auto& event, auto handler) { return event.Subscribe(Callback(std::move(handler))); }

    // The same, until the component is next disabled, or until it is destroyed.
    void WhileEnabled(auto& event, auto handler) { _whileEnabled.push_back(Listen(event, std::move(handler))); }
    void WhileAlive(auto& event, auto handler) { _whileAlive.push_back(Listen(event, std::move(handler))); }

    // Wraps a handler for whoever may keep it longer than this component lives: it then does nothing.
    template <class Handler>
    auto Callback(Handler handler) {
        return [self = Ref(this), handler = std::move(handler)](const auto&... args) {
            if (Component* component = self.Get()) component->Guarded([&] { component->Call(handler, args...); });
        };
    }

    // Runs the work on this component's behalf, logging an exception instead of passing it on.
    void Guarded(auto&& work) const {
        try {
            work();
        } catch (const std::exception& exception) {
            Report(exception);
        }
    }

protected:
    Component();

    // Once, inside the call that first makes the object active. Its fields are filled, but its neighbours may not
    // have woken yet.
    virtual void Wake() {}
    virtual void OnEnable() {}

    // Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}

    // Only for a component that has woken.
    virtual void OnDestroy() {}

    // While enabled: the object or one above it has a new parent; a child came, went or changed places.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

    // For every woken component of an active object.
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Cloner;
    friend class SceneObject;
    friend class World;

    enum Pass { kPhysicsPass, kUpdatePass, kLatePass, kPassCount };
    static constexpr int kNotListed = -1;

    // A component that does not override one of these leaves that pass for good on its first call.
    virtual void PhysicsStep() { Renounce(kPhysicsPass); }
    virtual void Update() { Renounce(kUpdatePass); }
    virtual void LateUpdate() { Renounce(kLatePass); }

    template <class Method, class Class>
    void Call(Method Class::*method, const auto&... args) {
        if constexpr (std::is_invocable_v<decltype(method), Class*, decltype(args)...>) {
            (static_cast<Class*>(this)->*method)(args...);
        } else {
            (static_cast<Class*>(this)->*method)();
        }
    }

    void Call(const auto& function, const auto&... args) {
        if constexpr (std::is_invocable_v<decltype(function), decltype(args)...>) {
            function(args...);
        } else {
            function();
        }
    }

    void Report(const std::exception& exception) const;
    void Notify(void (Component::*callback)());
    void Renounce(Pass pass);
    void FollowActivity();
    void BidFarewell();
    void Retire();
    RoutineHandle Launch(Routine routine, bool isDelayedCall);
    void StopRuns(bool delayedCalls);

    SceneObject* _object = nullptr;
    std::vector<std::shared_ptr<RoutineRun>> _runs;
    std::vector<Subscription> _whileEnabled;
    std::vector<Subscription> _whileAlive;
    std::array<int, kPassCount> _placeInPass{kNotListed, kNotListed, kNotListed};
    std::array<bool, kPassCount> _needsPass{true, true, true};
    bool _isEnabled = true;
    bool _isRunning = false;
    bool _isWaking = false;
    bool _hasWoken = false;
    bool _hasStarted = false;
    bool _isLeaving = false;
};

}  // namespace ironwake
