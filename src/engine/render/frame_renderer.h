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

    // While the interface hides the whole window behind something opaque, the cameras that would draw onto the window
    // are skipped, since nothing of theirs could show, and so are those that only feed the world. Those that draw into
    // any other texture go on: the interface may show it.
    bool IsWindowCovered = false;

private:
    void Draw();
};

}  // namespace ironwake
