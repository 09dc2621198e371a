#pragma once

#include <string>
#include <vector>

#include "driver/driver.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

// The interface as a player meets it: what can be seen, what it says, and taps that go through real input.

namespace ironwake {

// The objects whose path ends in `name`, copies' suffixes aside, from back to front. Each is visible, or would be if
// its list were scrolled. "Row#2" is only the second of those that "Row" finds.
std::vector<Ref<SceneObject>> FindShown(std::string_view name);

// The texts on the object and below it, without their tags, joined by blanks.
std::string ShownText(const SceneObject& object);

// Where a tap reaches the object, after scrolling it into view; nothing when it is covered.
std::optional<Vec2> FindTapPoint(SceneObject& object);

// Each runs frames until the game has seen the whole gesture. Points are pixels from the bottom-left corner.
void TapAt(Driver& driver, Vec2 point);
void Drag(Driver& driver, Vec2 from, Vec2 to);
void PressKey(Driver& driver, Key key);
void PressBack(Driver& driver);

// Taps the first of FindShown's objects that is not covered. False when there is none.
bool TryTap(Driver& driver, std::string_view name);

}  // namespace ironwake
