/*
 * Prints measurements of the run and the player's state on the driver's output, and switches on
 * the log of frames. The figures come from the driver's own records, the game's clock and world,
 * the C library and /proc, which ties this code to Linux with glibc. Most lines only read;
 * `time-tap` also plays the game, by running other script lines while it listens to the
 * application's input event.
 */
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <fstream>
#include <ranges>

#include "driver/driver.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "serialization/json.h"
#include "shared_logic/core/shared_logic.h"

namespace ironwake {

namespace {

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The first two fields count pages: 25600 resident pages of 4096 bytes make 100 MB. If the
    // file cannot be read, both stay 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

// What the allocator has handed out and not had back, which the resident size hides behind its free pages.
double HeapMegabytes() {
    // Blocks in use within the heap, plus the large ones that the allocator maps on their own.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// Keeps two decimals: 16.6667 becomes 1667 hundredths, thus 16.67.
double Rounded(double value) {
    return std::round(value * 100) / 100;
}

void PrintStats(Driver& driver, const ScriptArguments&) {
    Json stats;
    stats["frames"] = driver.Frames();
    stats["game_seconds"] = Rounded(Time::Unscaled());
    stats["wall_seconds"] = Rounded(driver.WallSeconds());
    // Processor time of the whole process, so with several threads at work it can exceed the wall
    // time.
    stats["cpu_seconds"] = Rounded(static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
    stats["frame_ms_p50"] = Rounded(driver.FrameMilliseconds(0.5));
    stats["frame_ms_p95"] = Rounded(driver.FrameMilliseconds(0.95));
    stats["frame_ms_p99"] = Rounded(driver.FrameMilliseconds(0.99));
    stats["frame_ms_max"] = Rounded(driver.FrameMilliseconds(1));
    // At a target rate of 30 the limit is 1000 / 30, about 33.3 ms.
    stats["frames_over_33ms"] = driver.FramesLongerThan(1000.0 / App().TargetFrameRate);
    stats["objects"] = Global<World>().ObjectCount();
    stats["rss_mb"] = Rounded(ResidentMegabytes());
    stats["heap_mb"] = Rounded(HeapMegabytes());
    stats["errors"] = driver.Errors().size();
    // The key is left out, not set to null, while the game's rules are not there.
    if (ISharedLogic* rules = LazyDependency<ISharedLogic>().Get()) stats["state_hash"] = rules->GetStateControlHash();
    driver.Output() << stats.Dump() << std::endl;
}

// Taps, and watches the frames of the second that follows.
void TimeTap(Driver& driver, const ScriptArguments& arguments) {
    double frameStart = driver.WallSeconds();
    double longest = 0;
    const Subscription watching = App().OnInput.Subscribe([&] {
        const double now = driver.WallSeconds();
        // The exchange stores the new start and hands back the old one, so each call measures the
        // time since the last. Calls at 1.000, 1.016 and 1.066 s give 16 and 50 ms, and 50 is
        // kept.
        longest = std::max(longest, now - std::exchange(frameStart, now));
    });
    // The quotes keep a name with blanks in one word. If the tap fails, the error passes through
    // and no report is printed.
    driver.RunScript(fmt::format("tap \"{}\"\nwait 1", arguments.Text(0)));

    Json report;
    report["tapped"] = arguments.Text(0);
    report["longest_frame_ms"] = Rounded(longest * 1000);
    driver.Output() << report.Dump() << std::endl;
}

void PrintLongestFrames(Driver& driver, const ScriptArguments& arguments) {
    // A fraction is cut off, so 2.7 prints two frames. Asking for more than were kept prints those
    // there are.
    const auto count = static_cast<size_t>(arguments.Number(0, 10));
    for (const Driver::FrameRecord& frame : driver.LongestFrames() | std::views::take(count)) {
        Json line;
        line["frame"] = frame.Number;
        line["game_seconds"] = Rounded(frame.GameSeconds);
        line["ms"] = Rounded(frame.Milliseconds);
        line["cpu_ms"] = Rounded(frame.ProcessorMilliseconds);
        // A frame that was not drawn has no drawing keys at all, which tells it from one that drew
        // nothing.
        if (frame.Drawing) {
            line["draw_ms"] = Rounded(frame.Drawing->Milliseconds);
            line["draw_calls"] = frame.Drawing->DrawCalls;
            line["programs_compiled"] = frame.Drawing->ProgramsCompiled;
            line["textures_uploaded"] = frame.Drawing->TexturesUploaded;
        }
        line["objects_made"] = frame.ObjectsMade;
        line["screen"] = frame.Screen;
        driver.Output() << line.Dump() << std::endl;
    }
}

void LogFrames(Driver& driver, const ScriptArguments& arguments) {
    driver.LogFrames(arguments.Text(0));
}

void PrintState(Driver& driver, const ScriptArguments&) {
    ISharedLogic* rules = LazyDependency<ISharedLogic>().Get();
    // `stats` can do without the rules, but here they are all there is to print.
    if (!rules) throw ScriptError("the game has not loaded the player's state");
    driver.Output() << rules->StateInJson() << std::endl;
}

const bool kIsRegistered =
    Driver::Register({"stats", "prints one JSON line of measurements", PrintStats}) &&
    Driver::Register({"time-tap NAME", "taps, and prints the longest frame of the next second", TimeTap}) &&
    Driver::Register({"longest-frames [COUNT]", "prints the longest frames so far, 10 by default, and what they did",
                      PrintLongestFrames}) &&
    Driver::Register({"frame-log FILE", "writes a line of figures for every frame from now on", LogFrames}) &&
    Driver::Register({"state", "prints the player's state as JSON", PrintState});

}  // namespace

}  // namespace ironwake
