/*
 * Turns a frame's touches and wheel turns into calls on the components that handle them. A press
 * finds the object under the finger and, from there upwards, the nearest ones that handle presses,
 * clicks and drags. The finger's contact keeps these until it lifts, so later events go to them
 * wherever the finger moves, though a drag may take the touch away from the other two. The wheel
 * has no contact and looks for its target afresh.
 */
#include "engine/canvas/controls/event_system.h"

#include "engine/canvas/canvas_system.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"

namespace ironwake {

namespace {

// A finger must travel this share of the screen's height before its touch is a drag.
constexpr float kDragThreshold = 0.012f;

template <class Handler>
std::vector<Ref<Component>> HandlersOn(Ref<SceneObject> object) {
    std::vector<Ref<Component>> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) handlers.push_back(*component);
    }
    return handlers;
}

// The nearest object, from this one upwards, that has such a handler.
template <class Handler>
Ref<SceneObject> Bubble(Ref<SceneObject> object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // The list is complete before the first call, and each Ref is tested again at its turn, since
    // a handler may destroy components that come after it.
    for (const Ref<Component>& component : HandlersOn<Handler>(object)) {
        if (component) component->Guarded([&] { (dynamic_cast<Handler&>(*component).*method)(event); });
    }
}

Ref<SceneObject> Raycast(Vec2 point) {
    return Global<CanvasSystem>().Raycast(point);
}

}  // namespace

EventSystem::EventSystem() : _dispatching(App().OnInput.Subscribe([this] { Dispatch(); })) {}

Ref<SceneObject> EventSystem::ClickTarget(Ref<SceneObject> hit) {
    return Bubble<IClickHandler>(hit);
}

void EventSystem::Dispatch() {
    const bool isPaused = App().IsPaused();
    for (const Touch& touch : Input::Touches()) {
        // A touch that began during a pause gets an empty contact, with which Move and Release
        // reach nobody.
        Contact& contact = _contacts[touch.FingerId];
        if (!isPaused) (touch.Phase == TouchPhase::Began ? Press : Move)(contact, touch);
        if (!touch.HasLifted()) continue;
        // Runs during a pause too, so that a pressed or dragged object hears of the end; just the
        // click is withheld.
        Release(contact, touch.Phase == TouchPhase::Ended && !isPaused);
        _contacts.erase(touch.FingerId);
    }
    if (!isPaused && Input::WheelDelta() != Vec2(0)) Scroll();
}

void EventSystem::Press(Contact& contact, const Touch& touch) {
    const Ref<SceneObject> hit = Raycast(touch.Position);
    contact = {{.FingerId = touch.FingerId, .Position = touch.Position, .PressPosition = touch.Position},
               Bubble<IPressHandler>(hit),
               ClickTarget(hit),
               Bubble<IDragHandler>(hit)};
    Send(contact.Pressed, &IPressHandler::OnPointerDown, contact.Pointer);
}

void EventSystem::Move(Contact& contact, const Touch& touch) {
    PointerEvent& pointer = contact.Pointer;
    pointer.Position = touch.Position;
    pointer.Delta = touch.DeltaPosition;
    if (!contact.Dragged || pointer.Delta == Vec2(0)) return;

    if (!pointer.IsDragging) {
        // On a screen 1000 pixels high this asks for 12 pixels, measured straight from the press.
        if (Distance(pointer.Position, pointer.PressPosition) < kDragThreshold * ScreenSize().y) return;
        pointer.IsDragging = true;
        if (contact.Clicked != contact.Dragged) contact.Clicked = nullptr;
        // A button inside a scroll view gets its OnPointerUp now; emptying Pressed keeps Release
        // from sending a second.
        if (contact.Pressed != contact.Dragged) {
            Send(std::exchange(contact.Pressed, nullptr), &IPressHandler::OnPointerUp, pointer);
        }
        Send(contact.Dragged, &IDragHandler::OnBeginDrag, pointer);
    }
    Send(contact.Dragged, &IDragHandler::OnDrag, pointer);
}

void EventSystem::Release(Contact& contact, bool mayClick) {
    const PointerEvent& pointer = contact.Pointer;
    Send(contact.Pressed, &IPressHandler::OnPointerUp, pointer);
    // The finger may wander off and return, but has to lift where a click would reach the same
    // object.
    if (mayClick && contact.Clicked && contact.Clicked == ClickTarget(Raycast(pointer.Position))) {
        Send(contact.Clicked, &IClickHandler::OnPointerClick, pointer);
    }
    if (pointer.IsDragging) Send(contact.Dragged, &IDragHandler::OnEndDrag, pointer);
}

void EventSystem::Scroll() {
    const PointerEvent event{.Position = Input::MousePosition(), .ScrollDelta = Input::WheelDelta()};
    Send(Bubble<IScrollHandler>(Raycast(event.Position)), &IScrollHandler::OnScroll, event);
}

}  // namespace ironwake
