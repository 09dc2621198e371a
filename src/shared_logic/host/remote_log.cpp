/*
 * Funnels the level-specific helpers into one Log call, which passes the message on to the
 * container's IRemoteLog.
 */
#include "shared_logic/host/remote_log.h"

#include "foundation/core/di/injected.h"

namespace ironwake::RemoteLog {

void Log(RemoteLogLevel level, std::string_view tag, std::string_view message) {
    // The logger is looked up again on each call, and a null result drops the message without an
    // error.
    if (IRemoteLog* log = LazyDependency<IRemoteLog>().Get()) log->LogMessage(level, tag, message);
}

void LogInfo(std::string_view tag, std::string_view message) {
    Log(RemoteLogLevel::Log, tag, message);
}
void LogDebug(std::string_view tag, std::string_view message) {
    Log(RemoteLogLevel::Debug, tag, message);
}
void LogError(std::string_view tag, std::string_view message) {
    Log(RemoteLogLevel::Error, tag, message);
}
void LogException(std::string_view tag, std::string_view message) {
    Log(RemoteLogLevel::Exception, tag, message);
}

}  // namespace ironwake::RemoteLog
