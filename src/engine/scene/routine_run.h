#pragma once

#include <cstdint>

#include "engine/scene/routine.h"

namespace ironwake {

class Component;

// The scene's record of one started routine: where it stands and what it waits for.
struct RoutineRun {
    RoutineRun(Component& owner, Routine body);

    bool IsDue(bool atEndOfFrame) const;

    // Runs to the next wait.
    void Step();
    void Stop();

    Component& Owner;
    Routine Body;
    std::coroutine_handle<> Innermost;
    Wait Waiting;
    int64_t WaitingSinceFrame = 0;
    bool IsDelayedCall = false;
    bool IsStepping = false;
    bool IsOver = false;
};

}  // namespace ironwake
