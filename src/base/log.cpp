/*
 * Sends messages to stderr through one spdlog logger, made on first use, and announces those of
 * the main thread through an event. The level threshold belongs to the logger alone, so listeners
 * also receive what the console leaves out.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <cstdlib>
#include <thread>

namespace ironwake::Log {

namespace {

const std::thread::id kMainThread = std::this_thread::get_id();

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        default: return spdlog::level::err;
    }
}

spdlog::level::level_enum ChosenLevel(LogLevel fallback) {
    // The variable overrides the fallback; spdlog turns a name it does not know into "off", which
    // silences the console.
    const char* chosen = std::getenv("IRONWAKE_LOG");
    return chosen ? spdlog::level::from_str(chosen) : ConsoleLevel(fallback);
}

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger logger("ironwake", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%T %^%l%$: %v");
        logger.set_level(ChosenLevel(LogLevel::Warning));
        return logger;
    }();
    return console;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    Console().log(ConsoleLevel(level), spdlog::string_view_t(message.data(), message.size()));
    // Event has no locking, so other threads must not raise it. A handler that logs here re-enters
    // Write.
    if (std::this_thread::get_id() == kMainThread) OnMessage().Raise(level, message);
}

Event<LogLevel, std::string_view>& OnMessage() {
    static Event<LogLevel, std::string_view> event;
    return event;
}

void Exception(const std::exception& exception, std::string_view place) {
    Write(LogLevel::Exception, place.empty() ? exception.what() : fmt::format("{}: {}", place, exception.what()));
    try {
        // Throws the nested cause if there is one; the recursion then logs the chain from the
        // outermost exception inwards.
        std::rethrow_if_nested(exception);
    } catch (const std::exception& cause) {
        Exception(cause, "caused by");
    }
}

}  // namespace ironwake::Log
