#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/render/gpu/graphics_device.h"

namespace ironwake {

// A script line that is malformed, or whose expectation is not met.
class ScriptError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// The words of a script line after its first. Double quotes keep words together.
struct ScriptArguments {
    std::vector<std::string> Words;

    const std::string& Text(size_t index) const;

    // A finite number that is not negative.
    double Number(size_t index) const;
    double Number(size_t index, double fallback) const { return index < Words.size() ? Number(index) : fallback; }
};

// Plays the very same game as `ironwake` on a virtual clock, as fast as it can, by the lines of a script.
// End-to-end tests, screenshots and soak runs all go through it.
class Driver {
public:
    // One of the longest frames, and what went on in it.
    struct FrameRecord {
        int64_t Number = 0;
        double GameSeconds = 0;
        double Milliseconds = 0;
        // Of every thread of the process, so that it tells the frame's work from waiting for a busy machine.
        double ProcessorMilliseconds = 0;
        // Nothing when the frame was not drawn.
        std::optional<DrawStatistics> Drawing;
        int64_t ObjectsMade = 0;
        // The top screen once the frame was over; empty when none was open.
        std::string Screen;
    };

    static constexpr size_t kLongestFramesKept = 20;

    struct Line {
        // As shown by --help, such as "until NAME [SECONDS]".
        std::string Usage;
        std::string Purpose;
        void (*Run)(Driver&, const ScriptArguments&);
    };

    // Call it before main, from the file that holds the line's function.
    static bool Register(Line line);
    static std::string DescribeLines();

    // The wall clock carries on from the last run in the same data folder.
    Driver(ApplicationOptions options, std::ostream& output);
    ~Driver();

    // Throws ScriptError, naming the line, at the first step that fails.
    void RunScript(std::string_view script);

    // Throws ScriptError once the game has quit.
    void RunFrame();
    void RunFor(double seconds);

    // Returns whether the condition came true in time.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    std::ostream& Output() { return _output; }

    // Everything that has been logged as an error.
    const std::vector<std::string>& Errors() const { return _errors; }

    int64_t Frames() const { return _frames; }
    double WallSeconds() const;

    // The real length that this share of the frames stayed within.
    double FrameMilliseconds(double share) const;
    int64_t FramesLongerThan(double milliseconds) const;
    // Longest first.
    const std::vector<FrameRecord>& LongestFrames() const { return _longestFrames; }
    // From now on, a line of tab-separated figures for every frame, as FrameRecord has them.
    void LogFrames(const std::string& file);

private:
    void RunLine(const std::string& text);
    void Remember(FrameRecord frame);

    std::ostream& _output;
    std::vector<std::string> _errors;
    Subscription _listening;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    int64_t _frames = 0;

    // Counted by length, in steps of 10 µs, so that a long run takes no more memory than a short one.
    std::map<int64_t, int64_t> _frameLengths;
    std::vector<FrameRecord> _longestFrames;
    std::unique_ptr<std::ofstream> _frameLog;
    Application _application;
};

}  // namespace ironwake
