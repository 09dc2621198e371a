#pragma once

#include "base/event.h"
#include "engine/render/gpu/bitmap.h"

namespace ironwake {

// Composes what the player sees, the cameras first and the interface over them: `Global<FrameRenderer>()`.
class FrameRenderer {
public:
    // Draws a frame and shows it.
    void Present();
    // Draws a frame and returns it.
    Bitmap Capture();

    // Raised in every drawn frame after the cameras, with the screen as the device's target.
    Event<> OnOverlay;

private:
    void Draw();
};

}  // namespace ironwake
