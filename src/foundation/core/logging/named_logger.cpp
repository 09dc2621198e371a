/*
 * Routes the lines of all named loggers through one shared sink, which passes them on to the sinks
 * attached to it. It starts with none, so lines are dropped until SendNamedLoggersToConsole
 * attaches the bridge to the console log.
 */
#include "foundation/core/logging/named_logger.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink-inl.h>
#include <spdlog/sinks/dist_sink.h>

#include "base/globals.h"
#include "base/log.h"

namespace ironwake {
namespace {

// The bridge from the named loggers to the console.
class EngineAppender final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
private:
    static LogLevel ConsoleLevel(spdlog::level::level_enum level) {
        // Critical ranks above err and so also becomes an error; trace, debug and info all become
        // information.
        if (level >= spdlog::level::err) return LogLevel::Error;
        return level < spdlog::level::warn ? LogLevel::Info : LogLevel::Warning;
    }

    // Runs under the lock of the shared sink, so this sink's own mutex can be a null one.
    void sink_it_(const spdlog::details::log_msg& message) override {
        Log::Write(ConsoleLevel(message.level), {message.payload.data(), message.payload.size()});
    }

    void flush_() override {}
};

// The lock is recursive because a listener to the console may itself write to a named logger.
using Appenders = spdlog::sinks::dist_sink<std::recursive_mutex>;

struct RootLogger {
    std::shared_ptr<Appenders> Sink = std::make_shared<Appenders>();
};

}  // namespace

NamedLogger::NamedLogger(std::string name)
    : _logger(std::make_shared<spdlog::logger>(std::move(name), Global<RootLogger>().Sink)) {
    // A new spdlog logger starts at info, which would drop the lines of DebugLog.
    _logger->set_level(spdlog::level::debug);
}

void NamedLogger::DebugLog(std::string_view message) const {
    _logger->debug(message);
}
void NamedLogger::Info(std::string_view message) const {
    _logger->info(message);
}
void NamedLogger::Warn(std::string_view message) const {
    _logger->warn(message);
}
void NamedLogger::Error(std::string_view message) const {
    _logger->error(message);
}
void NamedLogger::Fatal(std::string_view message) const {
    _logger->critical(message);
}

void SendNamedLoggersToConsole() {
    // Loggers made earlier hold the same sink and are switched over too. The list is replaced, not
    // extended, so a second call doesn't double the lines.
    Global<RootLogger>().Sink->set_sinks({std::make_shared<EngineAppender>()});
}

}  // namespace ironwake
