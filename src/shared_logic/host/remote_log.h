#pragma once

#include <string_view>

namespace ironwake {

enum class RemoteLogLevel { Log, Debug, Error, Exception };

// Carries diagnostics to the log server. The server link implements it.
class IRemoteLog {
public:
    virtual ~IRemoteLog() = default;

    virtual void LogMessage(RemoteLogLevel level, std::string_view tag, std::string_view message) = 0;
};

// Writes to the IRemoteLog of the global container, if there is one.
namespace RemoteLog {

inline constexpr std::string_view kSaveSystemTag = "SaveSystem";

void Log(RemoteLogLevel level, std::string_view tag, std::string_view message);
void LogInfo(std::string_view tag, std::string_view message);
void LogDebug(std::string_view tag, std::string_view message);
void LogError(std::string_view tag, std::string_view message);
void LogException(std::string_view tag, std::string_view message);

}  // namespace RemoteLog

}  // namespace ironwake
