#pragma once

#include <cstdint>

// The application's clocks, in seconds. It also sets the calendar's, DateTime::UtcNow. Nothing else asks the system
// for the time, so that a run on the virtual clock repeats exactly.
namespace ironwake::Time {

inline constexpr float kPhysicsStep = 0.02f;

// The scaled length of this frame: 0 while the game stands still, and kPhysicsStep inside a physics step.
float Delta();
float UnscaledDelta();

// Scaled and unscaled time at the start of this frame, counted from the start of the application.
double Now();
double Unscaled();

// Time since the start of the application at this very moment. It also counts pauses.
double Real();

int64_t Frame();

// A change takes effect with the next frame.
float Scale();
void SetScale(float scale);

}  // namespace ironwake::Time
