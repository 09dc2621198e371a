/*
 * Runs the game frame by frame on a virtual clock, carries out scripts and measures how long
 * frames take. A script is split into lines, each looked up by its first word in a shared table
 * and run with the remaining words as arguments. Waits come down to RunFrame, which also feeds the
 * frame statistics and saves the clock, so that the next run can go on from it.
 */
#include "driver/driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "app/game.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "services/analytics/analytics_lifetime_events_helper.h"

namespace ironwake {

namespace {

constexpr std::string_view kClockKey = "DriverWallClock";
constexpr auto kFrameLengthStep = std::chrono::microseconds(10);

std::map<std::string, Driver::Line>& Lines() {
    // Made on the first call, so lines can be registered from static initializers in other files,
    // whatever order those run in.
    static std::map<std::string, Driver::Line> lines;
    return lines;
}

ApplicationOptions OnVirtualClock(ApplicationOptions options) {
    // Only what the caller left unset is filled in, with fixed values, so that runs start alike.
    options.Seed = options.Seed.value_or(1);
    options.VirtualDate = options.VirtualDate.value_or(DateTime::FromCalendar(2030, 1, 7, 9));
    return options;
}

}  // namespace

const std::string& ScriptArguments::Text(size_t index) const {
    if (index >= Words.size()) throw ScriptError("an argument is missing");
    return Words[index];
}

double ScriptArguments::Number(size_t index) const {
    const std::string& text = Text(index);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that doesn't fit, so "12s" is caught by the test for
    // the end of the text. "inf" and "nan" do parse, and are turned away by isfinite.
    if (error != std::errc() || *end != '\0' || !std::isfinite(number) || number < 0) {
        throw ScriptError("expected a number, found \"" + text + "\"");
    }
    return number;
}

bool Driver::Register(Line line) {
    // The name is the first word of the usage, taken before the line is moved away. A second line
    // of the same name is not added, and the result is then false.
    const std::string name = line.Usage.substr(0, line.Usage.find(' '));
    return Lines().emplace(name, std::move(line)).second;
}

std::string Driver::DescribeLines() {
    std::string text = "Script lines:\n";
    for (const auto& [name, line] : Lines()) text += fmt::format("  {:<27} {}\n", line.Usage, line.Purpose);
    return text;
}

Driver::Driver(ApplicationOptions options, std::ostream& output)
    : _output(output),
      _listening(Log::OnMessage().Subscribe([this](LogLevel level, std::string_view message) {
          if (level >= LogLevel::Error) _errors.emplace_back(message);
      })),
      _application(OnVirtualClock(std::move(options))) {
    // Goes on from the time the last run saved, so the game doesn't see time jump back to the
    // starting date. The clock has to be set before the game starts; it holds the time by value,
    // as it outlives this constructor.
    if (const std::optional<DateTime> lastRun = DateTime::TryParse(Prefs().GetString(kClockKey))) {
        DateTime::SetClock([lastRun] { return *lastRun + TimeSpan::FromSeconds(Time::Real()); });
    }
    StartGame();
}

Driver::~Driver() {
    Prefs().SetString(kClockKey, DateTime::UtcNow().ToString());
}

void Driver::RunScript(std::string_view script) {
    std::istringstream lines{std::string(script)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            throw ScriptError(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

void Driver::RunLine(const std::string& text) {
    std::istringstream words(text);
    std::string name;
    if (!(words >> name) || name.starts_with('#')) return;

    const auto found = Lines().find(name);
    if (found == Lines().end()) throw ScriptError("there is no such line; --help lists them");
    const Line& line = found->second;

    ScriptArguments arguments;
    for (std::string word; words >> std::quoted(word);) arguments.Words.push_back(word);
    // Each space in the usage stands for one argument, so "name <a> <b>" takes two at most; a
    // quoted phrase counts as one. Missing arguments show up only when the line reads them.
    if (std::ssize(arguments.Words) > std::ranges::count(line.Usage, ' ')) throw ScriptError("usage: " + line.Usage);
    line.Run(*this, arguments);
}

void Driver::RunFrame() {
    if (_application.ExitCode()) throw ScriptError("the game has quit");
    const int64_t objectsBefore = Global<World>().ObjectsMade();
    GraphicsDevice* device = _application.Options().DrawsFrames ? ExistingGlobal<GraphicsDevice>() : nullptr;
    // Cleared before the frame, so that what is read afterwards belongs to this frame alone.
    if (device) device->Statistics = {};
    const std::clock_t processorStart = std::clock();
    const auto start = std::chrono::steady_clock::now();
    _application.RunFrame();
    const auto length = std::chrono::steady_clock::now() - start;
    // Lengths are counted in steps of 10 microseconds under the step's upper edge: 25 microseconds
    // goes under 3, that is 30.
    ++_frameLengths[length / kFrameLengthStep + 1];

    const double milliseconds = std::chrono::duration<double, std::milli>(length).count();
    // The list runs from longest to shortest, so its last entry is the one to beat once it is
    // full.
    const bool isLongest =
        _longestFrames.size() < kLongestFramesKept || milliseconds > _longestFrames.back().Milliseconds;
    if (isLongest || _frameLog) {
        // Looked up again, since the frame itself may have made or dropped the device.
        device = _application.Options().DrawsFrames ? ExistingGlobal<GraphicsDevice>() : nullptr;
        const IAnalyticsContext* context = LazyDependency<IAnalyticsContext>().Get();
        FrameRecord frame{
            .Number = _frames + 1,
            .GameSeconds = Time::Unscaled(),
            .Milliseconds = milliseconds,
            .ProcessorMilliseconds = 1000.0 * static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC,
            .Drawing = device ? std::optional(device->Statistics) : std::nullopt,
            .ObjectsMade = Global<World>().ObjectsMade() - objectsBefore,
            .Screen = context ? context->TopScreenName() : std::string()};
        if (_frameLog) {
            const DrawStatistics drawing = frame.Drawing.value_or(DrawStatistics{});
            *_frameLog << fmt::format("{}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{}\t{}\t{}\t{}\t{}\n", frame.Number,
                                      frame.GameSeconds, frame.Milliseconds, frame.ProcessorMilliseconds,
                                      drawing.Milliseconds, drawing.DrawCalls, drawing.ProgramsCompiled,
                                      drawing.TexturesUploaded, frame.ObjectsMade, frame.Screen)
                       << std::flush;
        }
        if (isLongest) Remember(std::move(frame));
    }

    // A run that is killed must not find its clock behind its save for long.
    if (++_frames % _application.TargetFrameRate == 0) Prefs().SetString(kClockKey, DateTime::UtcNow().ToString());
}

void Driver::LogFrames(const std::string& file) {
    auto log = std::make_unique<std::ofstream>(file);
    if (!*log) throw ScriptError("cannot write " + file);
    *log << "frame\tgame_seconds\tms\tcpu_ms\tdraw_ms\tdraw_calls\tprograms_compiled\ttextures_uploaded\tobjects_"
            "made\tscreen\n";
    // Replaced only once the new file is open, so a failure leaves the earlier log in use.
    _frameLog = std::move(log);
}

void Driver::Remember(FrameRecord frame) {
    // Keeps the order from longest to shortest; a frame as long as one already listed goes after
    // it.
    const auto place =
        std::ranges::upper_bound(_longestFrames, frame.Milliseconds, std::greater<>(), &FrameRecord::Milliseconds);
    _longestFrames.insert(place, std::move(frame));
    if (_longestFrames.size() > kLongestFramesKept) _longestFrames.pop_back();
}

void Driver::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and once more after the last. At 60 frames a
    // second, 0.1 seconds allows 6 frames, and a condition that comes true during the sixth still
    // counts.
    for (int64_t frames = std::llround(seconds * _application.TargetFrameRate); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

double Driver::WallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

// Gives the length within which the given share of frames fits: for 0.95 of 100 frames, the upper
// edge of the step where the count reaches 95. It is 0 before any frame has run.
double Driver::FrameMilliseconds(double share) const {
    int64_t counted = 0;
    for (const auto& [steps, count] : _frameLengths) {
        counted += count;
        if (counted >= share * _frames)
            return std::chrono::duration<double, std::milli>(steps * kFrameLengthStep).count();
    }
    return 0;
}

int64_t Driver::FramesLongerThan(double milliseconds) const {
    const int64_t steps = std::llround(std::chrono::duration<double, std::milli>(milliseconds) / kFrameLengthStep);
    int64_t longer = 0;
    // For 16.7 milliseconds the step is 1670. Counting starts above it, at 1671, which holds
    // frames from 16.70 up to 16.71 milliseconds.
    for (auto frames = _frameLengths.upper_bound(steps); frames != _frameLengths.end(); ++frames)
        longer += frames->second;
    return longer;
}

}  // namespace ironwake
