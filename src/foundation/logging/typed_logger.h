#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/format.h"
#include "base/log.h"
#include "engine/scene/scene_object.h"

namespace ironwake {

// Writes to the console under a tag, by default the name of T: "ironwake::RequestQueue: message".
// A context puts the path of an object before the line.
template <class T>
class TypedLogger {
public:
    explicit TypedLogger(std::string_view tag = FullTypeName<T>()) : _tag(tag) {}

    void Log(LogLevel level, std::string_view message) const { Log::Write(level, Tagged(message)); }
    void Log(LogLevel level, std::string_view message, const SceneObject& context) const {
        Log::Write(level, context.Path() + ": " + Tagged(message));
    }

    void Log(std::string_view message) const { Log(LogLevel::Info, message); }
    void LogWarning(std::string_view message) const { Log(LogLevel::Warning, message); }
    void LogError(std::string_view message) const { Log(LogLevel::Error, message); }

    void LogFormat(LogLevel level, std::string_view format, const auto&... arguments) const {
        Log(level, Format(format, arguments...));
    }

    // These three leave the tag out.
    void LogFormat(LogLevel level, const SceneObject& context, std::string_view format,
                   const auto&... arguments) const {
        Log::Write(level, context.Path() + ": " + Format(format, arguments...));
    }
    void LogException(const std::exception& exception) const { Log::Exception(exception); }
    void LogException(const std::exception& exception, const SceneObject& context) const {
        Log::Exception(exception, context.Path());
    }

    // The console drops nothing: what it does not print still reaches its listeners.
    bool IsLogTypeAllowed(LogLevel) const { return true; }

private:
    std::string Tagged(std::string_view message) const { return fmt::format("{}: {}", _tag, message); }

    std::string _tag;
};

}  // namespace ironwake
