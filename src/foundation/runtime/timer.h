#pragma once

#include <functional>

#include "base/event.h"

namespace ironwake {

class IUpdateProvider;

// A countdown for an object that is no component. It stands still until it is run.
class Timer {
public:
    using TimeOutCallback = std::function<void()>;
    using UpdateCallback = std::function<void(float secondsLeft, float fractionLeft)>;
    using SecondTickCallback = std::function<void(int wholeSecondsLeft)>;

    Timer(IUpdateProvider& updateProvider, float seconds, TimeOutCallback onTimeOut = {}, UpdateCallback onUpdate = {});
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Only the time-out may destroy the timer.
    TimeOutCallback OnTimeOut;
    UpdateCallback OnUpdate;
    SecondTickCallback OnSecondTick;

    void SetCallbacks(TimeOutCallback onTimeOut, UpdateCallback onUpdate, SecondTickCallback onSecondTick);
    void SetUnscaledTime(bool isUnscaled) { _isUnscaledTime = isUnscaled; }
    float DeltaTime() const;

    // Neither resets the time that is left.
    void Run() { _isRunning = true; }
    void Stop() { _isRunning = false; }

    // Refused with an error while the timer runs.
    void SetNewTime(float seconds);

    void Dispose() { _frames.Reset(); }

private:
    void Step();

    Subscription _frames;
    float _timeToRun = 0;
    float _currentTime = 0;
    int _currentSecond = 0;
    bool _isRunning = false;
    bool _isUnscaledTime = false;
};

}  // namespace ironwake
