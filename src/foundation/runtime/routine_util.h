#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace ironwake {

// Callbacks after a wait. Unlike `Component::CallAfter` they are routines, so deactivating the object cancels them.
namespace RoutineUtil {

void WaitForEndFrame(Component& component, std::function<void()> callback);
void DelayMethod(Component& component, float seconds, std::function<void()> callback);

Routine WaitForEndFrameRoutine(std::function<void()> callback);
Routine WaitForDelay(float seconds, std::function<void()> callback);

// Does not wait even a frame for a duration of zero or less.
Routine WaitForRealSeconds(float seconds);

}  // namespace RoutineUtil

// Starts the routine in place of the one that the handle holds. On an inactive object it only warns.
void StartRoutineSafe(Component& component, Routine routine, RoutineHandle& handle);
void StopRoutineSafe(RoutineHandle& handle);

}  // namespace ironwake
