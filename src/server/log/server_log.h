#pragma once

#include <memory>
#include <vector>

#include "base/bytes.h"
#include "base/date_time.h"
#include "base/guid.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "shared_logic/host/remote_log.h"

namespace ironwake {

class Config;
class IHttpClient;
class IPlayerIdProvider;
class ITimeProvider;

enum class Platform { Android, iOS, Editor, Standalone, Other };

// One line of the remote log, as the log server takes it.
struct LogMessage {
    DateTime Time;
    std::string Message;
    std::string Tag;
    RemoteLogLevel Type = RemoteLogLevel::Log;
    Guid PlayerId;
    std::string PlayerIdString;
    std::string Game;
    std::string BuildVersion;
    ironwake::Platform Platform = ironwake::Platform::Standalone;

    static void Fields(auto& self, auto&& field) {
        field("Time", self.Time);
        field("Message", self.Message);
        field("Tag", self.Tag);
        field("Type", self.Type);
        field("PlayerId", self.PlayerId);
        field("PlayerIdString", self.PlayerIdString);
        field("Game", self.Game);
        field("BuildVersion", self.BuildVersion);
        field("Platform", self.Platform);
    }
};

struct LogMessagesGroup {
    std::vector<LogMessage> Messages;

    static void Fields(auto& self, auto&& field) { field("Messages", self.Messages); }
};

// Numbers the game's diagnostics and uploads them to the log server, if the configuration names one. They wait in
// a file until the server has taken them, so that they outlast a restart. Code writes through RemoteLog.
class ServerLog final : public Component, public IRemoteLog {
public:
    std::string GameName = "Undefined";

    void LogMessage(RemoteLogLevel level, std::string_view tag, std::string_view message) override;

    // Writes the waiting messages to the queue file, and returns what it wrote.
    Bytes SaveLogs() const;

    static std::string ServerLogPath();

private:
    void Wake() override;
    void Start() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override { SaveIfOn(); }

    bool IsOn() const;
    void SaveIfOn() const;
    void TryToRestoreMessagesFromPrevSession();
    Routine SendLoop();
    Routine SendToServer();

    Injected<ITimeProvider> _sharedTime;
    Injected<Config> _config;
    Injected<IPlayerIdProvider> _requestQueue;
    Injected<IHttpClient> _http;
    LogMessagesGroup _messages;
    bool _isLogging = false;
};

}  // namespace ironwake
