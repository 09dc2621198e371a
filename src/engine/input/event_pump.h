#pragma once

namespace ironwake {

// Begins a frame's input. What the window has reported becomes touches and keys, and closing, minimising and
// leaving the window become the application's quit, pause and loss of focus.
void PumpEvents();

}  // namespace ironwake
