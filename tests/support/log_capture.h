#pragma once

#include <string>
#include <vector>

#include "base/log.h"

namespace ironwake {

// Collects what is logged while it lives. Exceptions count as errors.
struct LogCapture {
    std::vector<std::string> Infos;
    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;

    Subscription Listening = Log::OnMessage().Subscribe([this](LogLevel level, std::string_view message) {
        auto& list = level >= LogLevel::Error ? Errors : level == LogLevel::Warning ? Warnings : Infos;
        list.emplace_back(message);
    });
};

}  // namespace ironwake
