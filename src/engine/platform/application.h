#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/event.h"
#include "base/globals.h"
#include "engine/platform/preferences.h"

namespace ironwake {

#ifdef NDEBUG
inline constexpr bool kIsDebugBuild = false;
#else
inline constexpr bool kIsDebugBuild = true;
#endif

struct ApplicationOptions {
    // Made when missing and possible. Empty means $XDG_DATA_HOME/ironwake.
    std::string DataFolder;

    // A JSON object to merge over the game's configuration; empty for none.
    std::string ConfigFile;

    int Width = 1280;
    int Height = 720;

    // Of the engine's random generator; drawn at random when absent.
    std::optional<uint64_t> Seed;

    // With a date to start from, the clocks are virtual: every frame lasts exactly its share of a second.
    std::optional<DateTime> VirtualDate;

    bool DrawsFrames = true;
};

// The running program: its frames, its clocks and its data folder. There is one at a time, reached as App(), and
// every object and all other process-wide state ends with it.
class Application {
public:
    explicit Application(ApplicationOptions options);
    Application(const Application&) = delete;
    ~Application();

    // The engine's systems take their turns in a frame through these events, which stand here in frame order.

    // Before everything else, and also while paused.
    Event<> OnInput;

    // Around the components' PhysicsStep, once for each step.
    Event<> OnBeforePhysicsStep;
    Event<> OnSolvePhysics;

    // After the frame's last step, even if it had none; the components' Update follows.
    Event<> OnAfterPhysics;

    // After routines and before LateUpdate: animations and tweens.
    Event<> OnAnimate;

    // After LateUpdate: whatever follows the final poses, such as constraints, particles and layout.
    Event<> OnSettle;

    // Only when frames are drawn, so its handlers must not change the game. End-of-frame routines and destruction
    // follow.
    Event<> OnRender;

    int TargetFrameRate = 30;

    const ApplicationOptions& Options() const { return _options; }
    const std::string& DataFolder() const { return _options.DataFolder; }
    Preferences& Prefs() { return _preferences; }

    // Runs frames at the target rate until the game quits or is told to by a signal. Returns the exit code.
    int Run();
    void RunFrame();

    // Moves the virtual clocks on without running a frame.
    void LetTimePass(double seconds);

    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool isPaused);
    void SetFocused(bool hasFocus);

    // The frame in progress is finished first.
    void Quit(int exitCode = 0);
    std::optional<int> ExitCode() const { return _exitCode; }

    // True while the application ends and destroys its objects.
    bool IsShuttingDown() const { return _isShuttingDown; }

private:
    void RunPhysics();
    void SavePreferencesNowAndThen();

    std::optional<GlobalScope> _globals{std::in_place};
    ApplicationOptions _options;
    Preferences _preferences;
    double _lastPreferencesSave = 0;
    std::optional<int> _exitCode;
    bool _isPaused = false;
    bool _hasFocus = true;
    bool _isShuttingDown = false;
};

// Throws when there is no application.
Application& App();

// The application's preferences.
inline Preferences& Prefs() {
    return App().Prefs();
}

}  // namespace ironwake
