#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <clocale>
#include <stdexcept>
#include <string_view>

namespace ironwake {
namespace {

constexpr PixelSize kSmallestWindow{640, 360};

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// SDL's last resort is a window that nobody can see, which only someone who asks for it by name wants.
bool FellBackToNoDisplay() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER");
}

void RequestContextFormat() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Some systems' boxes break lines only where the text does, and would be wider than the screen.
std::string WrapLines(std::string_view text) {
    constexpr int kLineLetters = 72;
    std::string wrapped;
    int letters = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const std::string_view word = text.substr(start, end - start);
        // UTF-8 continuation bytes are no letters of their own.
        const auto length = static_cast<int>(std::ranges::count_if(word, [](char c) { return (c & 0xC0) != 0x80; }));
        if (letters > 0 && letters + 1 + length > kLineLetters) {
            wrapped += '\n';
            letters = 0;
        } else if (start > 0 && text[start - 1] == ' ') {
            wrapped += ' ';
            ++letters;
        }
        wrapped += word;
        letters += length;
        if (end < text.size() && text[end] == '\n') {
            wrapped += '\n';
            letters = 0;
        }
        start = end + 1;
    }
    return wrapped;
}

}  // namespace

struct Window::Native {
    Native() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open the display");
    }

    ~Native() {
        if (Context) SDL_GL_DeleteContext(Context);
        if (Handle) SDL_DestroyWindow(Handle);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* Handle = nullptr;
    SDL_GLContext Context = nullptr;
};

Window::Window() = default;
Window::~Window() = default;

void Window::Open() {
    if (IsOpen()) return;

    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsShown ? "" : "offscreen");
    // A click that brings the window to the front also presses what it lands on, as it does in other programs.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    auto native = std::make_unique<Native>();
    if (IsShown && FellBackToNoDisplay()) throw std::runtime_error("There is no display to open a window on");
    RequestContextFormat();
    native->Handle =
        SDL_CreateWindow(Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, InitialSize.Width,
                         InitialSize.Height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!native->Handle) Fail("Cannot open a window for OpenGL ES 3.0");
    native->Context = SDL_GL_CreateContext(native->Handle);
    if (!native->Context) Fail("Cannot create an OpenGL ES 3.0 context");
    _native = std::move(native);

    if (!IsShown) return;
    SDL_SetWindowMinimumSize(_native->Handle, kSmallestWindow.Width, kSmallestWindow.Height);
    SDL_GL_SetSwapInterval(1);
    ApplyIcon();
}

bool Window::IsWatched() const {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    const bool isHeadless = driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    return IsShown && !isHeadless;
}

void Window::ShowSystemMessage(const std::string& caption, const std::string& text) {
    // The box draws letters beyond ASCII, such as Cyrillic, only in the user's own character set.
    const std::string usualCharacters = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "");
    // A failure goes unreported: whoever has something to tell the player tells the console as well.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), WrapLines(text).c_str(), nullptr);
    std::setlocale(LC_CTYPE, usualCharacters.c_str());
}

PixelSize Window::Size() const {
    PixelSize size = InitialSize;
    if (IsOpen()) SDL_GL_GetDrawableSize(_native->Handle, &size.Width, &size.Height);
    return size;
}

float Window::PixelsPerPoint() const {
    int points = 0;
    if (IsOpen()) SDL_GetWindowSize(_native->Handle, &points, nullptr);
    return points > 0 ? static_cast<float>(Size().Width) / static_cast<float>(points) : 1.0f;
}

void Window::Present() {
    if (!IsOpen()) return;
    if (IsShown) SDL_GL_SwapWindow(_native->Handle);
    glFinish();
}

void Window::ApplyIcon() {
    if (Icon.Bytes.empty()) return;
    Bitmap topDown = Icon.Flipped();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.Bytes.data(), topDown.Size.Width, topDown.Size.Height, 32,
                                           topDown.Size.Width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_native->Handle, surface);
    SDL_FreeSurface(surface);
}

}  // namespace ironwake

#ifdef __SANITIZE_ADDRESS__
// The graphics driver leaks a little each time it is loaded, and is unloaded before the leak check can name it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>";
}
#endif
