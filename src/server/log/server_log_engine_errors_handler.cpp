#include "server/log/server_log_engine_errors_handler.h"

#include "base/log.h"
#include "engine/platform/http.h"
#include "foundation/config/config.h"
#include "serialization/json_walker.h"
#include "server/log/server_log.h"

namespace ironwake {

void ServerLogEngineErrorsHandler::Start() {
    _logMessagesGroup.Game = GetComponent<ServerLog>()->GameName;
    WhileAlive(Log::OnMessage(), [this](LogLevel level, std::string_view message) {
        if (level >= LogLevel::Error) _logMessagesGroup.Errors.emplace_back(message);
    });
    StartRoutine(SendLoop());
}

Routine ServerLogEngineErrorsHandler::SendLoop() {
    while (true) {
        co_await Seconds(1);
        std::erase_if(_uploads, [](const auto& upload) { return upload->IsDone; });
        if (_logMessagesGroup.Errors.empty()) continue;

        _uploads.push_back(
            _http->Send({_config->LogServer + "CountLogError.ashx", ToBytes(ToJson(_logMessagesGroup).Dump())}));
        _logMessagesGroup.Errors.clear();
    }
}

}  // namespace ironwake
