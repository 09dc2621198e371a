#pragma once

#include <memory>
#include <string>

#include "engine/render/gpu/bitmap.h"

namespace ironwake {

// The game's one window, with its OpenGL ES 3 context: `Global<Window>()`. It stays closed until something is
// drawn, so a run that draws nothing needs neither a display nor a graphics driver.
class Window {
public:
    Window();
    ~Window();

    // Does nothing when already open. Throws, with the system's reason, when there is no window or context to be had.
    void Open();
    bool IsOpen() const { return _native != nullptr; }

    // The drawable area, which on a high-density display has more pixels than the pointer has points.
    PixelSize Size() const;
    float PixelsPerPoint() const;

    // Shows what has been drawn, and returns once the drawing is finished.
    void Present();

    // Whether a player may be looking: the window is to be shown, on a display rather than on the video driver
    // that draws off screen (SDL_VIDEODRIVER=offscreen), as tests and headless runs of the game choose.
    bool IsWatched() const;

    // A box of the system's own, for a message that must reach the player when the game has no window to show it
    // in. It returns once the player has closed it, or at once when there is no display.
    static void ShowSystemMessage(const std::string& caption, const std::string& text);

    // Read when the window opens.
    std::string Title;
    Bitmap Icon;
    PixelSize InitialSize{1280, 720};
    // Otherwise frames are drawn off screen, which needs no display.
    bool IsShown = false;

private:
    struct Native;

    void ApplyIcon();

    std::unique_ptr<Native> _native;
};

}  // namespace ironwake
