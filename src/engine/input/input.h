#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/math/vector.h"

namespace ironwake {

// The keys that the game listens to. Escape is the back key.
enum class Key { Escape, Enter, Backspace, KeypadMinus, E, Other };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger on the screen. The left mouse button counts as finger 0.
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    // Screen pixels from the bottom-left corner.
    Vec2 Position{0};
    // The movement during this frame.
    Vec2 DeltaPosition{0};

    bool HasLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

// What the window, or a script in its place, reports.
namespace InputEvent {

struct Press {
    Vec2 Position;
    int FingerId = 0;
};
struct Move {
    Vec2 Position;
    int FingerId = 0;
};
struct Release {
    Vec2 Position;
    int FingerId = 0;
};
// The window lost the pointer: every touch ends without a click.
struct CancelTouches {};
struct Wheel {
    Vec2 Notches;
};
struct KeyDown {
    Key Which;
};
struct Text {
    std::string Typed;
};

using Any = std::variant<Press, Move, Release, CancelTouches, Wheel, KeyDown, Text>;

}  // namespace InputEvent

// What the player is doing in this frame. Every touch is seen to begin in one frame and to end in a later one,
// however quick the tap.
namespace Input {

// In the order in which they began, those that lifted in this frame included.
std::span<const Touch> Touches();
inline int TouchCount() {
    return static_cast<int>(Touches().size());
}

// Where the mouse, or the first finger, was last seen.
Vec2 MousePosition();
bool IsMouseHeld();
bool IsMousePressedThisFrame();
// Notches turned in this frame; y is positive away from the player.
Vec2 WheelDelta();

// True in the frame in which the key went down.
bool GetKeyDown(Key key);
bool AnyKeyDown();
const std::string& TypedText();

// Queues an event for the next frame.
void Post(InputEvent::Any event);

// Takes in the queued events. The event pump calls it as each frame begins.
void BeginFrame();

}  // namespace Input

}  // namespace ironwake
