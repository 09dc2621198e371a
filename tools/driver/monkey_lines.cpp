#include <array>
#include <random>

#include "base/globals.h"
#include "driver/interface_probe.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "foundation/core/di/container.h"
#include "foundation/localization/localized_string.h"
#include "ui/ui_manager.h"

namespace ironwake {

namespace {

constexpr double kSecondsBetweenChecks = 60;
// Far longer than sinking and setting sail again.
constexpr double kLongestStandstill = 30;

// Its own, so that the game draws the same numbers as it would for a player.
struct Dice {
    std::mt19937_64 Generator{App().Options().Seed.value_or(1)};
};

// Handles the game without any sense: taps, drags and keys at random, faster than screens open and close.
class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver) {}

    void PlayUntil(double end) {
        // The more often a gesture is listed, the more often it is made.
        constexpr std::array kGestures = {
            &Monkey::TapControl,  &Monkey::TapControl, &Monkey::TapControl,    &Monkey::TapControl,
            &Monkey::TapControl,  &Monkey::TapControl, &Monkey::TapTwice,      &Monkey::TapTwoControls,
            &Monkey::TapAnywhere, &Monkey::Stroke,     &Monkey::BackWhileHeld, &Monkey::TurnWheel,
            &Monkey::Back,        &Monkey::Pause,      &Monkey::Pause,         &Monkey::Pause};
        while (Time::Unscaled() < end) {
            (this->*kGestures[Below(kGestures.size())])();
            if (Below(500) == 0) _driver.RunScript("away " + std::to_string(Below(20'000)));
        }
    }

private:
    static size_t Below(size_t limit) { return Global<Dice>().Generator() % limit; }

    static Vec2 AnyPoint() {
        const size_t x = Below(ScreenSize().x);
        return Vec2(x, Below(ScreenSize().y));
    }

    // The middle of something that answers a tap. Blind taps would seldom get far into a screen.
    static Vec2 AnyControl() {
        std::vector<Vec2> points;
        for (const ShownObject& shown : Global<CanvasSystem>().Shown()) {
            SceneObject& object = shown.Frame->Object();
            if (shown.IsVisible() && EventSystem::ClickTarget(object).Get() == &object) {
                points.push_back(shown.ScreenRect().Center());
            }
        }
        while (!points.empty()) {
            const auto point = points.begin() + Below(points.size());
            if (EventSystem::ClickTarget(Global<CanvasSystem>().Raycast(*point))) return *point;
            points.erase(point);
        }
        return AnyPoint();
    }

    static bool IsAskedToQuit() {
        const Ref<Component> dialog = ContainerHolder::Container().Require<UIManager>().TopDialog();
        const std::string question = LocalizedString::GetValue("ExitGameDescription");
        return dialog && ShownText(dialog->Object()).find(question) != std::string::npos;
    }

    // The one thing that it knows is not to quit.
    void Post(std::initializer_list<InputEvent::Any> events) {
        for (const InputEvent::Any& event : events) Input::Post(event);
        _driver.RunFrame();
        if (IsAskedToQuit()) PressBack(_driver);
    }

    void Tap(Vec2 point) {
        Post({InputEvent::Press{point}});
        Post({InputEvent::Release{point}});
    }

    void TapControl() { Tap(AnyControl()); }
    void TapAnywhere() { Tap(AnyPoint()); }

    void TapTwice() {
        const Vec2 point = AnyControl();
        Tap(point);
        Tap(point);
    }

    void TapTwoControls() {
        const Vec2 first = AnyControl();
        const Vec2 second = AnyControl();
        Post({InputEvent::Press{first, 0}, InputEvent::Press{second, 1}});
        Post({InputEvent::Release{first, 0}, InputEvent::Release{second, 1}});
    }

    void Stroke() {
        const Vec2 from = Below(2) ? AnyControl() : AnyPoint();
        const Vec2 to = AnyPoint();
        const size_t frames = 1 + Below(15);
        Post({InputEvent::Press{from}});
        for (size_t frame = 1; frame <= frames; ++frame) {
            Post({InputEvent::Move{Lerp(from, to, static_cast<float>(frame) / frames)}});
        }
        Post({Below(8) ? InputEvent::Any(InputEvent::Release{to}) : InputEvent::CancelTouches{}});
    }

    void BackWhileHeld() {
        const Vec2 point = AnyControl();
        Post({InputEvent::Press{point}});
        Back();
        Post({InputEvent::Release{point}});
    }

    void TurnWheel() { Post({InputEvent::Move{AnyPoint()}, InputEvent::Wheel{Vec2(0, Below(2) ? 1 : -1)}}); }
    void Back() { Post({InputEvent::KeyDown{Key::Escape}}); }
    void Pause() { _driver.RunFor(Below(30) / 30.0); }

    Driver& _driver;
};

// Whatever has been done to the game, a sensible player must get back to a battle whose time runs.
void RequireNotStuck(Driver& driver) {
    const double deadline = Time::Unscaled() + kLongestStandstill;
    do {
        if (Time::Unscaled() > deadline) throw ScriptError("the battle stands still with no menu open");
        driver.RunScript("autoplay 0.3");
    } while (Time::Delta() == 0);
}

void PlayAtRandom(Driver& driver, const ScriptArguments& arguments) {
    const double end = Time::Unscaled() + arguments.Number(0);
    driver.RunScript("autoplay 0");
    while (Time::Unscaled() < end) {
        Monkey(driver).PlayUntil(std::min(end, Time::Unscaled() + kSecondsBetweenChecks));
        RequireNotStuck(driver);
    }
}

const bool kIsRegistered = Driver::Register(
    {"monkey SECONDS", "taps, drags and presses keys at random; fails if the game gets stuck", PlayAtRandom});

}  // namespace

}  // namespace ironwake
