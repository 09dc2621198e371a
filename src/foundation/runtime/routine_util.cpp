/*
 * Runs callbacks after a wait by starting routines on a component, and replaces or stops a routine
 * through a handle that the caller keeps.
 */
#include "foundation/runtime/routine_util.h"

#include "base/log.h"

namespace ironwake {

void RoutineUtil::WaitForEndFrame(Component& component, std::function<void()> callback) {
    component.StartRoutine(WaitForEndFrameRoutine(std::move(callback)));
}

void RoutineUtil::DelayMethod(Component& component, float seconds, std::function<void()> callback) {
    component.StartRoutine(WaitForDelay(seconds, std::move(callback)));
}

// The callback is taken by value because the routine outlives the call that started it.
Routine RoutineUtil::WaitForEndFrameRoutine(std::function<void()> callback) {
    co_await EndOfFrame();
    if (callback) callback();
}

Routine RoutineUtil::WaitForDelay(float seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    if (callback) callback();
}

Routine RoutineUtil::WaitForRealSeconds(float seconds) {
    if (seconds > 0) co_await RealSeconds(seconds);
}

void StartRoutineSafe(Component& component, Routine routine, RoutineHandle& handle) {
    // Checked before the old routine is stopped, so a refused start leaves the handle as it was.
    if (!component.Object().IsActiveInHierarchy()) {
        Log::Warning("{}: cannot start a routine because the object is not active", component.Object().Path());
        return;
    }
    handle.Stop();
    handle = component.StartRoutine(std::move(routine));
}

void StopRoutineSafe(RoutineHandle& handle) {
    // Empties the caller's handle first, so it no longer refers to the routine while that is being
    // stopped.
    std::exchange(handle, {}).Stop();
}

}  // namespace ironwake
