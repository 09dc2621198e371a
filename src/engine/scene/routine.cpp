/*
 * Steps coroutines from wait to wait on behalf of a component. A Wait records itself in the
 * RoutineRun, IsDue tests it against the clock, and Step resumes the innermost routine.
 */
#include "engine/scene/routine.h"

#include "engine/scene/component.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/time.h"

namespace ironwake {

void Wait::await_suspend(Routine::Handle routine) const {
    RoutineRun& run = *routine.promise().Run;
    // A nested routine that waits is resumed directly, not through its callers.
    run.Innermost = routine;
    run.Waiting = *this;
    run.WaitingSinceFrame = Time::Frame();
}

Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait Seconds(float scaledSeconds) {
    return {Wait::Kind::ScaledTime, Time::Now() + scaledSeconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, Time::Real() + seconds};
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->IsOver;
}

void RoutineHandle::Stop() {
    if (const auto run = std::exchange(_run, {}).lock()) run->Stop();
}

RoutineRun::RoutineRun(Component& owner, Routine body) : Owner(owner), Body(std::move(body)), Innermost(Body._handle) {
    IsOver = !Body._handle;
    if (!IsOver) Body._handle.promise().Run = this;
}

bool RoutineRun::IsDue(bool atEndOfFrame) const {
    // Frame lengths are rounded, and a wait of a whole number of frames must not cost one more.
    constexpr double kSlack = 1e-5;

    if (IsOver) return false;
    if (Waiting.For == Wait::Kind::EndOfFrame) return atEndOfFrame;
    // EndOfFrame may fall due in the frame it began; the other kinds need a later one.
    if (atEndOfFrame || WaitingSinceFrame == Time::Frame()) return false;
    if (Waiting.For == Wait::Kind::NextFrame) return true;
    // A wait due at 1.0 passes at 0.999995, since the slack lifts that to 1.000005.
    return (Waiting.For == Wait::Kind::ScaledTime ? Time::Now() : Time::Real()) + kSlack >= Waiting.DueTime;
}

void RoutineRun::Step() {
    if (IsOver) return;
    IsStepping = true;
    Innermost.resume();
    IsStepping = false;

    if (Body._handle.done()) {
        IsOver = true;
        // Rethrows an exception saved by the routine, so that Guarded logs it.
        Owner.Guarded([this] { Body.await_resume(); });
    }
    if (IsOver) Body = Routine();
}

void RoutineRun::Stop() {
    IsOver = true;
    // A coroutine cannot be destroyed while it runs, so Step drops the body once it suspends.
    if (!IsStepping) Body = Routine();
}

}  // namespace ironwake
