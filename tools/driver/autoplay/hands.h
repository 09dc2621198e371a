#pragma once

#include <functional>
#include <string_view>

#include "driver/interface_probe.h"
#include "foundation/core/di/container.h"

namespace ironwake::Autoplay {

// A service or a rules module, to look at. The game is changed through `Hands` alone.
template <class T>
const T& Look() {
    return ContainerHolder::Container().Require<T>();
}

// Thrown from a wait once the script's moment has come, so that the player stops at once, whatever it was doing.
struct Interruption {};

// All that the automatic player can do to the game. Each gesture takes about as long as a quick player's.
class Hands {
public:
    // Once `isInterrupted` comes true, every wait throws Interruption.
    explicit Hands(Driver& driver, std::function<bool()> isInterrupted = {})
        : _driver(driver), _isInterrupted(std::move(isInterrupted)) {}

    // False, with nothing done, when the button is missing, grey, locked or covered.
    bool Tap(std::string_view name);
    bool Tap(Ref<SceneObject> object);

    // Taps a button of the HUD, and waits for its screen to settle.
    bool Open(std::string_view buttonName);

    // Answers the dialog that the last tap has opened.
    bool Answer(std::string_view buttonName) { return Wait(kGlanceSeconds) && Tap(buttonName); }

    void TapAt(Vec2 point);
    // A quick stroke, which a list would take for a fling; and a slow one that ends at rest.
    void Flick(Vec2 from, Vec2 to);
    void Drag(Vec2 from, Vec2 to) { ironwake::Drag(_driver, from, to); }
    void PressBack();

    // Always true, so that it can stand in a chain of steps.
    bool Wait(double seconds);

    static constexpr double kGlanceSeconds = 0.3;

private:
    Driver& _driver;
    std::function<bool()> _isInterrupted;
};

}  // namespace ironwake::Autoplay
