/*
 * Drains SDL's event queue and turns what it finds into Input events or calls on the application.
 * Handle chooses the route by event type, and mouse and finger positions are both brought to
 * pixels from the bottom left before they are posted. Posting only queues, so PumpEvents calls
 * Input::BeginFrame after the polling; the other way round, each event would arrive a frame late.
 */
#include "engine/input/event_pump.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"

namespace ironwake {

namespace {

Vec2 WindowSize() {
    const PixelSize size = Global<Window>().Size();
    return Vec2(size.Width, size.Height);
}

// SDL counts points from the top left.
Vec2 FromMouse(int x, int y) {
    // The half aims at the middle of the point: at 2 pixels per point, an x of 10 becomes 21.
    const Vec2 pixels = (Vec2(x, y) + 0.5f) * Global<Window>().PixelsPerPoint();
    return {pixels.x, WindowSize().y - pixels.y};
}

// A finger's id only has to differ from the other fingers' and from the mouse's 0.
template <class Kind>
Kind FromFinger(const SDL_TouchFingerEvent& finger) {
    // SDL gives finger positions as fractions of the window with y pointing down, hence the flip
    // and the scaling. The mask keeps 24 bits of the id, so neither the cast nor the added 1 can
    // overflow, and the result is at least 1.
    return {Vec2(finger.x, 1 - finger.y) * WindowSize(), 1 + static_cast<int>(finger.fingerId & 0xFFFFFF)};
}

std::optional<Key> FromKeyboard(const SDL_KeyboardEvent& key) {
    // Comes before the repeat check, so that a held Backspace goes on reporting while other held
    // keys report once.
    if (key.keysym.scancode == SDL_SCANCODE_BACKSPACE) return Key::Backspace;
    if (key.repeat) return std::nullopt;
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_KP_MINUS: return Key::KeypadMinus;
        case SDL_SCANCODE_E: return Key::E;
        default: return Key::Other;
    }
}

// SDL repeats a touch screen's first finger as a mouse.
template <class Kind>
void PostMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    Input::Post(Kind{FromMouse(button.x, button.y)});
}

void HandleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return App().SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return App().SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return App().SetFocused(true);
        // This only queues the cancelling; the touches change when BeginFrame applies it.
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::Post(InputEvent::CancelTouches{}); return App().SetFocused(false);
    }
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return App().Quit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_MOUSEBUTTONDOWN: return PostMouseButton<InputEvent::Press>(event.button);
        case SDL_MOUSEBUTTONUP: return PostMouseButton<InputEvent::Release>(event.button);
        case SDL_MOUSEWHEEL: return Input::Post(InputEvent::Wheel{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return Input::Post(FromFinger<InputEvent::Press>(event.tfinger));
        case SDL_FINGERMOTION: return Input::Post(FromFinger<InputEvent::Move>(event.tfinger));
        case SDL_FINGERUP: return Input::Post(FromFinger<InputEvent::Release>(event.tfinger));
        case SDL_TEXTINPUT: return Input::Post(InputEvent::Text{event.text.text});
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            return Input::Post(InputEvent::Move{FromMouse(event.motion.x, event.motion.y)});
        case SDL_KEYDOWN:
            if (const std::optional<Key> key = FromKeyboard(event.key)) Input::Post(InputEvent::KeyDown{*key});
            return;
    }
}

}  // namespace

void PumpEvents() {
    // An off-screen window has no player, and must not make a drawn run differ from one that draws nothing.
    const Window& window = Global<Window>();
    if (window.IsShown && window.IsOpen()) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    }
    // Runs even when nothing was polled, so that last frame's input is cleared and events posted
    // by other callers are applied.
    Input::BeginFrame();
}

}  // namespace ironwake
