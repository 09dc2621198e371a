#include "driver/driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "app/game.h"
#include "base/log.h"
#include "engine/scene/time.h"

namespace ironwake {

namespace {

constexpr std::string_view kClockKey = "DriverWallClock";
constexpr auto kFrameLengthStep = std::chrono::microseconds(10);

std::map<std::string, Driver::Line>& Lines() {
    static std::map<std::string, Driver::Line> lines;
    return lines;
}

ApplicationOptions OnVirtualClock(ApplicationOptions options) {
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
    if (error != std::errc() || *end != '\0' || !std::isfinite(number) || number < 0) {
        throw ScriptError("expected a number, found \"" + text + "\"");
    }
    return number;
}

bool Driver::Register(Line line) {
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
    if (std::ssize(arguments.Words) > std::ranges::count(line.Usage, ' ')) throw ScriptError("usage: " + line.Usage);
    line.Run(*this, arguments);
}

void Driver::RunFrame() {
    if (_application.ExitCode()) throw ScriptError("the game has quit");
    const auto start = std::chrono::steady_clock::now();
    _application.RunFrame();
    ++_frameLengths[(std::chrono::steady_clock::now() - start) / kFrameLengthStep + 1];

    // A run that is killed must not find its clock behind its save for long.
    if (++_frames % _application.TargetFrameRate == 0) Prefs().SetString(kClockKey, DateTime::UtcNow().ToString());
}

void Driver::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (int64_t frames = std::llround(seconds * _application.TargetFrameRate); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

double Driver::WallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

double Driver::FrameMilliseconds(double share) const {
    int64_t counted = 0;
    for (const auto& [steps, count] : _frameLengths) {
        counted += count;
        if (counted >= share * _frames)
            return std::chrono::duration<double, std::milli>(steps * kFrameLengthStep).count();
    }
    return 0;
}

}  // namespace ironwake
