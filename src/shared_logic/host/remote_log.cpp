#include "shared_logic/host/remote_log.h"

#include "foundation/core/di/injected.h"

namespace ironwake::RemoteLog {
namespace {

void Write(RemoteLogLevel level, std::string_view tag, std::string_view message) {
    if (IRemoteLog* log = LazyDependency<IRemoteLog>().Get()) log->LogMessage(level, tag, message);
}

}  // namespace

void LogInfo(std::string_view tag, std::string_view message) {
    Write(RemoteLogLevel::Log, tag, message);
}
void LogError(std::string_view tag, std::string_view message) {
    Write(RemoteLogLevel::Error, tag, message);
}
void LogException(std::string_view tag, std::string_view message) {
    Write(RemoteLogLevel::Exception, tag, message);
}

}  // namespace ironwake::RemoteLog
