/*
 * Turns the automatic player's gestures into driver calls and input events, and lets the game run
 * on after them. A tap by name passes through the shown objects, a check that they are usable and
 * a search for a free point before any input is sent.
 */
#include "driver/autoplay/hands.h"

#include <algorithm>

#include "engine/canvas/controls/control.h"
#include "engine/input/input.h"
#include "ui/tutorial/tutorial_lockers.h"

namespace ironwake::Autoplay {

namespace {

constexpr double kSecondsAfterTap = 0.1;

bool LooksUsable(const SceneObject& object) {
    const Ref<Control> control = object.GetComponent<Control>();
    const Ref<TutorialLocker> locker = object.GetComponent<TutorialLocker>();
    return object.IsActiveInHierarchy() && (!control || control->IsUsable()) && !(locker && locker->IsLocked());
}

}  // namespace

bool Hands::Tap(std::string_view name) {
    // Stops at the first object that takes the tap, so others of the same name are left alone.
    return std::ranges::any_of(FindShown(name), [this](Ref<SceneObject> object) { return Tap(object); });
}

bool Hands::Tap(Ref<SceneObject> object) {
    if (!object || !LooksUsable(*object)) return false;
    const std::optional<Vec2> point = FindTapPoint(*object);
    if (point) TapAt(*point);
    return point.has_value();
}

bool Hands::Open(std::string_view buttonName) {
    return Tap(buttonName) && Wait(kGlanceSeconds);
}

void Hands::TapAt(Vec2 point) {
    ironwake::TapAt(_driver, point);
    Wait(kSecondsAfterTap);
}

void Hands::Flick(Vec2 from, Vec2 to) {
    const InputEvent::Any stroke[] = {InputEvent::Press{from}, InputEvent::Move{to}, InputEvent::Release{to}};
    // Each event gets a frame of its own, so the whole stroke lasts three frames.
    for (const InputEvent::Any& event : stroke) {
        Input::Post(event);
        _driver.RunFrame();
    }
}

void Hands::PressBack() {
    ironwake::PressBack(_driver);
    Wait(kSecondsAfterTap);
}

bool Hands::Wait(double seconds) {
    // An empty function can't be called, so without one the wait simply runs its time. RunUntil
    // tests before its first frame, so a moment that has already come throws at once.
    if (!_isInterrupted) {
        _driver.RunFor(seconds);
    } else if (_driver.RunUntil(_isInterrupted, seconds)) {
        throw Interruption();
    }
    return true;
}

}  // namespace ironwake::Autoplay
