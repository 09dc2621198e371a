#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>

#include "base/event.h"

namespace ironwake {

enum class LogLevel { Debug, Info, Warning, Error, Exception };

// The console, where every diagnostic ends. Errors mean that something is wrong with the game: the driver
// fails on any. Set IRONWAKE_LOG to debug, info, warning or error to choose what is printed.
namespace Log {

void Write(LogLevel level, std::string_view message);

// Raised for every message of the main thread, printed or not.
Event<LogLevel, std::string_view>& OnMessage();

template <class... Args>
void Debug(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

// Logs "place: what went wrong", or only the latter.
void Exception(const std::exception& exception, std::string_view place = {});

}  // namespace Log

}  // namespace ironwake
