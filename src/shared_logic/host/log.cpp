/*
 * Splits diagnostics between two sinks: the plain methods write to the console at a fixed level,
 * while the server methods hand tag and message to RemoteLog, which drops them when no IRemoteLog
 * is registered.
 */
#include "shared_logic/host/log.h"

#include "base/log.h"
#include "shared_logic/host/remote_log.h"

namespace ironwake {

void EngineLog::LogWarning(std::string_view message) {
    ironwake::Log::Write(LogLevel::Warning, message);
}

void EngineLog::LogError(std::string_view message) {
    ironwake::Log::Write(LogLevel::Error, message);
}

void EngineLog::Log(std::string_view message) {
    ironwake::Log::Write(LogLevel::Info, message);
}

void EngineLog::ServerLogError(std::string_view tag, std::string_view message) {
    RemoteLog::LogError(tag, message);
}

void EngineLog::ServerLogInfo(std::string_view tag, std::string_view message) {
    RemoteLog::LogInfo(tag, message);
}

}  // namespace ironwake
