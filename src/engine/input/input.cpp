/*
 * Keeps one global InputState that the query functions read during a frame. Post only appends to
 * its queue; BeginFrame clears what belonged to the last frame, then hands the queued events in
 * order to the Apply overloads. The first event to be refused stays at the front with everything
 * behind it, so the order holds and the rest waits for the next frame. A press and a release
 * queued together therefore show up in two successive frames.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "base/globals.h"

namespace ironwake {

namespace {

struct InputState {
    std::deque<InputEvent::Any> Queue;
    std::vector<Touch> Touches;
    std::vector<Key> KeysDown;
    Vec2 Mouse{0};
    Vec2 Wheel{0};
    std::string Typed;

    // The pointer leads into Touches, so it must not be kept across a push or an erase.
    Touch* FindTouch(int fingerId) {
        const auto found = std::ranges::find(Touches, fingerId, &Touch::FingerId);
        return found == Touches.end() ? nullptr : &*found;
    }

    void ForgetLastFrame() {
        // A lifted touch goes only now, which leaves callers one whole frame to see its last
        // phase.
        std::erase_if(Touches, [](const Touch& touch) { return touch.HasLifted(); });
        for (Touch& touch : Touches) {
            touch.Phase = TouchPhase::Stationary;
            touch.DeltaPosition = Vec2(0);
        }
        KeysDown.clear();
        Wheel = Vec2(0);
        Typed.clear();
    }

    // Each Apply answers false when its event would hide an earlier one of this frame, and so has to wait.
    bool Apply(const InputEvent::Press& press) {
        // A repeated press of a finger that is still down is swallowed. If the finger lifted in
        // this frame, the press waits until the old touch is erased.
        if (const Touch* touch = FindTouch(press.FingerId)) return !touch->HasLifted();
        if (Touches.empty()) Mouse = press.Position;
        Touches.push_back({press.FingerId, TouchPhase::Began, press.Position, Vec2(0)});
        return true;
    }

    bool Apply(const InputEvent::Move& move) {
        Touch* touch = FindTouch(move.FingerId);
        if (touch && (touch->Phase == TouchPhase::Began || touch->HasLifted())) return false;
        // Without touches any move steers the mouse, so hovering works; otherwise only the oldest
        // touch does.
        if (Touches.empty() || touch == &Touches.front()) Mouse = move.Position;
        if (!touch || touch->Position == move.Position) return true;

        touch->Phase = TouchPhase::Moved;
        // Moves within a frame add up: from 10 to 13 and then to 18 gives a delta of 8.
        touch->DeltaPosition += move.Position - touch->Position;
        touch->Position = move.Position;
        return true;
    }

    bool Apply(const InputEvent::Release& release) {
        // Moving first brings the touch to its final position, and a refused move holds back the
        // release as well.
        if (!Apply(InputEvent::Move{release.Position, release.FingerId})) return false;
        if (Touch* touch = FindTouch(release.FingerId)) touch->Phase = TouchPhase::Ended;
        return true;
    }

    bool Apply(const InputEvent::CancelTouches&) {
        for (Touch& touch : Touches) {
            if (!touch.HasLifted()) touch.Phase = TouchPhase::Canceled;
        }
        return true;
    }

    bool Apply(const InputEvent::Wheel& wheel) {
        Wheel += wheel.Notches;
        return true;
    }

    bool Apply(const InputEvent::KeyDown& key) {
        // A second press of the same key waits a frame, so two quick ones count as two.
        if (std::ranges::count(KeysDown, key.Which) > 0) return false;
        KeysDown.push_back(key.Which);
        return true;
    }

    // Within a frame, text comes before keys: what was typed after a backspace must not be erased by it.
    bool Apply(const InputEvent::Text& text) {
        if (!KeysDown.empty()) return false;
        Typed += text.Typed;
        return true;
    }
};

InputState& State() {
    return Global<InputState>();
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return State().Touches;
}

Vec2 Input::MousePosition() {
    return State().Mouse;
}

bool Input::IsMouseHeld() {
    return !Touches().empty() && !Touches().front().HasLifted();
}

bool Input::IsMousePressedThisFrame() {
    return !Touches().empty() && Touches().front().Phase == TouchPhase::Began;
}

Vec2 Input::WheelDelta() {
    return State().Wheel;
}

bool Input::GetKeyDown(Key key) {
    return std::ranges::count(State().KeysDown, key) > 0;
}

bool Input::AnyKeyDown() {
    return !State().KeysDown.empty();
}

const std::string& Input::TypedText() {
    return State().Typed;
}

void Input::Post(InputEvent::Any event) {
    State().Queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    InputState& state = State();
    state.ForgetLastFrame();
    const auto apply = [&state](const auto& event) { return state.Apply(event); };
    while (!state.Queue.empty() && std::visit(apply, state.Queue.front())) state.Queue.pop_front();
}

}  // namespace ironwake
