/*
 * Counts down on the updates of a provider and reports progress, whole seconds and the end through
 * callbacks. Steps do nothing unless the timer is running, and a new duration is accepted only
 * while it is not.
 */
#include "foundation/runtime/timer.h"

#include <utility>

#include "base/log.h"
#include "engine/math/scalar.h"
#include "engine/scene/time.h"
#include "foundation/core/tasks/update_source.h"

namespace ironwake {

Timer::Timer(IUpdateProvider& updateProvider, float seconds, TimeOutCallback onTimeOut, UpdateCallback onUpdate)
    : OnTimeOut(std::move(onTimeOut)),
      OnUpdate(std::move(onUpdate)),
      _frames(updateProvider.OnUpdate.Subscribe([this] { Step(); })) {
    SetNewTime(seconds);
}

void Timer::SetCallbacks(TimeOutCallback onTimeOut, UpdateCallback onUpdate, SecondTickCallback onSecondTick) {
    OnTimeOut = std::move(onTimeOut);
    OnUpdate = std::move(onUpdate);
    OnSecondTick = std::move(onSecondTick);
}

float Timer::DeltaTime() const {
    return _isUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
}

void Timer::SetNewTime(float seconds) {
    if (_isRunning) {
        Log::Error("You cannot set new time while timer is running");
        return;
    }
    _timeToRun = _currentTime = seconds;
    _currentSecond = CeilToInt(seconds);
}

void Timer::Step() {
    if (!_isRunning) return;
    _currentTime -= DeltaTime();

    const int second = CeilToInt(_currentTime);
    // Seconds are rounded up: going from 2.1 to 1.9 left ticks with 2. A long step from 3.5 to 1.5
    // ticks once, also with 2.
    if (std::exchange(_currentSecond, second) != second && OnSecondTick) OnSecondTick(second);
    if (OnUpdate) OnUpdate(_currentTime, _currentTime / _timeToRun);
    if (_currentTime > 0) return;

    // Cleared before the callback so that it may call `SetNewTime`. A copy is called because the
    // callback may replace `OnTimeOut` while it runs.
    _isRunning = false;
    if (const TimeOutCallback onTimeOut = OnTimeOut) onTimeOut();
}

}  // namespace ironwake
