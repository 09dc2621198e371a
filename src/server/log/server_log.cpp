#include "server/log/server_log.h"

#include <cstdio>

#include "base/files.h"
#include "base/log.h"
#include "base/version.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "engine/scene/time.h"
#include "foundation/config/config.h"
#include "serialization/json_walker.h"
#include "server/link/player_id_provider.h"
#include "server/log/server_log_engine_errors_handler.h"
#include "shared_logic/host/time_provider.h"

namespace ironwake {

namespace {

constexpr std::string_view kMessageNumberKey = "ServerLogMessageNumber";
constexpr size_t kMaxQueueFileSize = 1 << 20;
constexpr float MaxSyncDelay = 2;
constexpr int MaxResendAttemps = 15;

}  // namespace

// Asking for the player's id reads the save, whose failures are logged here in their turn.
void ServerLog::LogMessage(RemoteLogLevel level, std::string_view tag, std::string_view message) {
    if (!IsOn() || std::exchange(_isLogging, true)) return;
    Guid playerId;
    Guarded([&] { playerId = _requestQueue->PlayerId(); });
    _isLogging = false;

    if (GameName == "Undefined") Log::Info("Please set ServerLogClient.GameName to appropriate value");
    const int32_t number = Prefs().GetInt(kMessageNumberKey) % INT32_MAX + 1;
    Prefs().SetInt(kMessageNumberKey, number);
    _messages.Messages.push_back({
        .Time = _sharedTime->Now(),
        .Message = fmt::format("{} {}", number, message),
        .Tag = std::string(tag),
        .Type = level,
        .PlayerId = playerId,
        .PlayerIdString = playerId.ToString(),
        .Game = GameName,
        .BuildVersion = std::string(kGameVersion),
    });
    Log::Info("ServerLog: {0} {1}", tag, message);
}

Bytes ServerLog::SaveLogs() const {
    const std::string text = ToJson(_messages).Dump();
    try {
        WriteFileAtomically(ServerLogPath(), text);
    } catch (const std::system_error&) {
        // Diagnostics are not worth troubling the player for.
    }
    return ToBytes(text);
}

std::string ServerLog::ServerLogPath() {
    return App().DataFolder() + "/serverLog.bin";
}

// The queue file is read before anything can be saved over it.
void ServerLog::Wake() {
    if (_config->LogCollectEngineErrors) Object().AddComponent<ServerLogEngineErrorsHandler>();
    if (_config->LogServerEnabled) TryToRestoreMessagesFromPrevSession();
}

void ServerLog::Start() {
    if (IsOn()) StartRoutine(SendLoop());
}

void ServerLog::OnApplicationPause(bool isPaused) {
    if (isPaused) SaveIfOn();
}

void ServerLog::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SaveIfOn();
}

bool ServerLog::IsOn() const {
    return _config->LogServerEnabled && _sharedTime && _requestQueue;
}

void ServerLog::SaveIfOn() const {
    if (_config->LogServerEnabled) SaveLogs();
}

void ServerLog::TryToRestoreMessagesFromPrevSession() {
    try {
        const std::optional<std::string> text = ReadFile(ServerLogPath());
        if (text && text->size() > kMaxQueueFileSize) {
            Log::Info("Server log is too big. Destroying server log");
            std::remove(ServerLogPath().c_str());
        } else if (text) {
            _messages = FromJson<LogMessagesGroup>(Json::Parse(*text));
        }
    } catch (const std::exception& exception) {
        Log::Info("The remote log's queue file is ignored: {}", exception.what());
    }
}

Routine ServerLog::SendLoop() {
    while (true) {
        co_await RealSeconds(1);
        if (Time::Real() > MaxSyncDelay && !_messages.Messages.empty()) co_await SendToServer();
    }
}

// Messages that come during the upload wait for the next one. Only a 2xx answer lets the sent ones go: a log server
// in trouble answers with an error, and the messages would be lost with it.
Routine ServerLog::SendToServer() {
    const size_t messagesToSendCount = _messages.Messages.size();
    const HttpRequest request{_config->LogServer + "WriteLog.ashx", SaveLogs()};

    for (int resendAttemp = 0; resendAttemp <= MaxResendAttemps; ++resendAttemp) {
        if (resendAttemp > 0) co_await RealSeconds(static_cast<float>(resendAttemp));
        const std::shared_ptr<const HttpTransfer> upload = _http->Send(request);
        while (!upload->IsDone) co_await RealSeconds(1);

        if (!upload->Error && upload->Status / 100 == 2) {
            _messages.Messages.erase(_messages.Messages.begin(), _messages.Messages.begin() + messagesToSendCount);
            std::remove(ServerLogPath().c_str());
            co_return;
        }
    }
    Log::Error("Unable to send log to server {}", _config->LogServer);
}

}  // namespace ironwake
