#pragma once

#include <string>
#include <vector>

#include "shared_logic/host/remote_log.h"

namespace ironwake {

// Keeps what is sent to the remote log, as "tag: message".
struct RecordedRemoteLog final : IRemoteLog {
    std::vector<std::string> Lines;

    void LogMessage(RemoteLogLevel, std::string_view tag, std::string_view message) override {
        Lines.push_back(std::string(tag).append(": ").append(message));
    }
};

}  // namespace ironwake
