#pragma once

#include <chrono>
#include <cstdint>

namespace ironwake {

// What stands behind the Time functions. The application winds it.
class FrameClock {
public:
    // A virtual clock moves only when it is told to.
    bool IsVirtual = false;
    float Scale = 1;

    int64_t Frame = 0;
    float Delta = 0;
    float UnscaledDelta = 0;
    double Now = 0;
    double Unscaled = 0;
    bool IsInPhysicsStep = false;

    double Real() const;
    void AdvanceVirtual(double seconds) { _virtualSeconds += seconds; }

    void BeginFrame();

    // The time since the last frame will not count as play.
    void SkipToNow() { _lastFrame = Real(); }

    // Takes one step's worth of scaled time, if so much has gathered.
    bool TakePhysicsStep();

    // How far, from 0 to 1, the frame is beyond its last physics step.
    float StepFraction() const;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    double _virtualSeconds = 0;
    double _lastFrame = 0;
    double _unsteppedSeconds = 0;
};

}  // namespace ironwake
