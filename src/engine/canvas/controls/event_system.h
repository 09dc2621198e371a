#pragma once

#include <map>

#include "base/event.h"
#include "engine/canvas/controls/pointer.h"
#include "engine/scene/scene_object.h"

namespace ironwake {

struct Touch;

// Hands each frame's touches and wheel turns to the interface, before anything is updated. The first canvas starts it:
// `Global<EventSystem>()`.
class EventSystem {
public:
    EventSystem();

    // The object that a click would reach, were it to land on `hit`.
    static Ref<SceneObject> ClickTarget(Ref<SceneObject> hit);

private:
    // A finger on the screen, and the objects that it began on.
    struct Contact {
        PointerEvent Pointer;
        Ref<SceneObject> Pressed;
        Ref<SceneObject> Clicked;
        Ref<SceneObject> Dragged;
    };

    void Dispatch();
    static void Press(Contact& contact, const Touch& touch);
    static void Move(Contact& contact, const Touch& touch);
    static void Release(Contact& contact, bool mayClick);
    static void Scroll();

    std::map<int, Contact> _contacts;
    Subscription _dispatching;
};

}  // namespace ironwake
