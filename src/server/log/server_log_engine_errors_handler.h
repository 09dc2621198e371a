#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Config;
class IHttpClient;
struct HttpTransfer;

struct LogErrorsPack {
    std::string Game;
    std::vector<std::string> Errors;

    static void Fields(auto& self, auto&& field) {
        field("Game", self.Game);
        field("Errors", self.Errors);
    }
};

// Sends the console's errors to the log server to be counted. Whether they arrive is of no concern.
class ServerLogEngineErrorsHandler final : public Component {
private:
    void Start() override;
    Routine SendLoop();

    Injected<Config> _config;
    Injected<IHttpClient> _http;
    LogErrorsPack _logMessagesGroup;

    // Held only because letting go of a transfer aborts it.
    std::vector<std::shared_ptr<const HttpTransfer>> _uploads;
};

}  // namespace ironwake
