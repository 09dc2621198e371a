/*
 * Lets time go by in two ways: `wait` plays it frame by frame, `away` skips it while the game is
 * paused.
 */
#include "driver/driver.h"

namespace ironwake {

namespace {

void WaitFor(Driver& driver, const ScriptArguments& arguments) {
    driver.RunFor(arguments.Number(0));
}

void GoAway(Driver& driver, const ScriptArguments& arguments) {
    const double seconds = arguments.Number(0);
    App().SetFocused(false);
    App().SetPaused(true);
    // Time passes only between pausing and resuming; the frame at the end lets the game react.
    App().LetTimePass(seconds);
    App().SetPaused(false);
    App().SetFocused(true);
    driver.RunFrame();
}

const bool kIsRegistered = Driver::Register({"wait SECONDS", "runs frames", WaitFor}) &&
                           Driver::Register({"away SECONDS", "pauses, moves the wall clock on, resumes", GoAway});

}  // namespace

}  // namespace ironwake
