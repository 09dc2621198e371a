/*
 * Owns the application's life and drives its frames. Run repeats RunFrame at the target rate until
 * Quit has set an exit code. A frame takes in events and input, then runs scene operations,
 * physics, updates, routines and drawing in a fixed order; an exception that leaves an event phase
 * is logged and the frame goes on. A paused frame ends after input. The constructor sets the
 * application that App() hands out, and the destructor takes the world and the globals down before
 * clearing it.
 */
#include "engine/platform/application.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "base/log.h"
#include "engine/input/event_pump.h"
#include "engine/math/random.h"
#include "engine/platform/window.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace ironwake {

namespace {

Application* current = nullptr;
// A signal handler may do little more than write a flag of this type; Run reads it after each
// frame.
volatile std::sig_atomic_t isSignalled = 0;

std::string DefaultDataFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/ironwake";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/ironwake";
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set: name a folder for saves with --data-dir");
}

ApplicationOptions WithDataFolder(ApplicationOptions options) {
    if (options.DataFolder.empty()) options.DataFolder = DefaultDataFolder();
    // Should it fail, the game says why once it can tell the player; a program without saves may not care.
    std::error_code error;
    std::filesystem::create_directories(options.DataFolder, error);
    return options;
}

void RaiseGuarded(const Event<>& phase) {
    try {
        phase.Raise();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

void DrawFrame() {
    try {
        Global<Window>().Open();
    } catch (const std::exception&) {
        // Ends the run, as there is no window to draw in; the exception goes on to RaiseGuarded,
        // which logs it.
        App().Quit(EXIT_FAILURE);
        throw;
    }
    Global<FrameRenderer>().Present();
}

}  // namespace

Application& App() {
    if (!current) throw std::logic_error("There is no application");
    return *current;
}

Application::Application(ApplicationOptions options)
    : _options(WithDataFolder(std::move(options))), _preferences(DataFolder() + "/preferences.json") {
    // Set before the first global is made, because constructors such as PhysicsWorld's call App().
    current = this;

    // Made first, so that they end last.
    FrameClock& clock = Global<FrameClock>();
    Global<World>();
    Global<Window>().InitialSize = {_options.Width, _options.Height};
    OnRender.Add(DrawFrame);

    Random::Seed(_options.Seed ? *_options.Seed : std::random_device()());
    if (const std::optional<DateTime> start = _options.VirtualDate) {
        clock.IsVirtual = true;
        DateTime::SetClock([start, &clock] { return *start + TimeSpan::FromSeconds(clock.Real()); });
    }
}

Application::~Application() {
    _isShuttingDown = true;
    Global<World>().AnnounceQuit();
    Global<World>().ShutDown();
    // The globals go before the last flush, so that preferences they change while ending are still
    // saved, and before current is cleared, so that they can still call App().
    _globals.reset();
    _preferences.Flush();
    current = nullptr;
}

int Application::Run() {
    using Clock = std::chrono::steady_clock;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { isSignalled = 1; });

    for (Clock::time_point nextFrame = Clock::now(); !_exitCode; std::this_thread::sleep_until(nextFrame)) {
        RunFrame();
        if (isSignalled) Quit();
        // A late frame moves the schedule on to now: at 50 frames a second, a frame that takes 70
        // ms is followed by one at 70 ms, not by a burst to make up for those due at 20, 40 and
        // 60.
        nextFrame = std::max(nextFrame + Clock::duration(std::chrono::seconds(1)) / TargetFrameRate, Clock::now());
    }
    return *_exitCode;
}

void Application::RunFrame() {
    FrameClock& clock = Global<FrameClock>();
    World& world = Global<World>();

    clock.AdvanceVirtual(1.0 / TargetFrameRate);
    if (!_isPaused) clock.BeginFrame();
    PumpEvents();
    RaiseGuarded(OnInput);
    // Asked again after events and input, which may have paused the game; they run during a pause
    // so that they can also end it.
    if (_isPaused) return;

    Scenes::RunOperations();
    RunPhysics();
    world.RunUpdates();
    world.RunRoutines(false);
    RaiseGuarded(OnAnimate);
    world.RunLateUpdates();
    RaiseGuarded(OnSettle);
    if (_options.DrawsFrames) RaiseGuarded(OnRender);
    world.RunRoutines(true);
    world.RunDestruction();
    SavePreferencesNowAndThen();
}

void Application::RunPhysics() {
    FrameClock& clock = Global<FrameClock>();
    // Outside the loop, since a frame may hold no step at all.
    Global<World>().RunStarts();
    while (clock.TakePhysicsStep()) {
        clock.IsInPhysicsStep = true;
        RaiseGuarded(OnBeforePhysicsStep);
        Global<World>().RunPhysicsSteps();
        RaiseGuarded(OnSolvePhysics);
        clock.IsInPhysicsStep = false;
    }
    RaiseGuarded(OnAfterPhysics);
}

// On the wall clock even when the game's is virtual: this guards against a crash, not against anything in play. The
// disk may be slow, so the frame does not wait for it.
void Application::SavePreferencesNowAndThen() {
    constexpr double kPeriodSeconds = 3;
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (now - _lastPreferencesSave < kPeriodSeconds) return;
    _lastPreferencesSave = now;
    _preferences.FlushInBackground();
}

void Application::LetTimePass(double seconds) {
    Global<FrameClock>().AdvanceVirtual(seconds);
}

void Application::SetPaused(bool isPaused) {
    // Setting the state it already has does nothing, so the world hears of each change once.
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    Global<FrameClock>().SkipToNow();
    Global<World>().AnnouncePause(isPaused);
    if (isPaused) _preferences.Flush();
}

void Application::SetFocused(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) Global<World>().AnnounceFocus(hasFocus);
}

void Application::Quit(int exitCode) {
    // The first code stands: after a window failure, a signal's Quit() cannot replace
    // EXIT_FAILURE.
    if (!_exitCode) _exitCode = exitCode;
}

}  // namespace ironwake
