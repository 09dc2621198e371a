/*
 * Turns real or virtual seconds into the frame's scaled and unscaled time. BeginFrame moves the
 * clocks on once, and the scaled time also fills a store from which TakePhysicsStep draws fixed
 * steps. The functions in Time read this one shared clock.
 */
#include "engine/scene/time.h"

#include <algorithm>
#include <utility>

#include "base/globals.h"
#include "engine/scene/frame_clock.h"

namespace ironwake {

double FrameClock::Real() const {
    if (IsVirtual) return _virtualSeconds;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

void FrameClock::BeginFrame() {
    // After a hitch the game runs slow for a moment rather than leaping ahead.
    constexpr double kLongestFrame = 1.0 / 3;

    const double now = Real();
    // The exchange moves _lastFrame all the way to now, so time cut off is not made up later: a
    // frame of 0.5 s counts as 0.333 s.
    const double elapsed = std::min(now - std::exchange(_lastFrame, now), kLongestFrame);
    ++Frame;
    UnscaledDelta = static_cast<float>(elapsed);
    Delta = UnscaledDelta * Scale;
    Unscaled += elapsed;
    Now += elapsed * Scale;
    _unsteppedSeconds += elapsed * Scale;
}

// Meant to be called until it returns false. From 0.05 s it grants two steps and leaves 0.01 s, a
// StepFraction of 0.5.
bool FrameClock::TakePhysicsStep() {
    if (_unsteppedSeconds < Time::kPhysicsStep) return false;
    _unsteppedSeconds -= Time::kPhysicsStep;
    return true;
}

float FrameClock::StepFraction() const {
    return static_cast<float>(_unsteppedSeconds / Time::kPhysicsStep);
}

namespace Time {

float Delta() {
    const FrameClock& clock = Global<FrameClock>();
    return clock.IsInPhysicsStep ? kPhysicsStep : clock.Delta;
}

float UnscaledDelta() {
    return Global<FrameClock>().UnscaledDelta;
}

double Now() {
    return Global<FrameClock>().Now;
}

double Unscaled() {
    return Global<FrameClock>().Unscaled;
}

double Real() {
    return Global<FrameClock>().Real();
}

int64_t Frame() {
    return Global<FrameClock>().Frame;
}

float Scale() {
    return Global<FrameClock>().Scale;
}

void SetScale(float scale) {
    Global<FrameClock>().Scale = std::max(0.0f, scale);
}

}  // namespace Time

}  // namespace ironwake
