#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace spdlog {
class logger;
}

namespace ironwake {

// A logger of its own for a service that is shared with the server, where the host decides what becomes of
// its lines. In the game they go nowhere until `SendNamedLoggersToConsole`. Make it on the main thread;
// any thread may then write to it.
class NamedLogger {
public:
    explicit NamedLogger(std::string name);

    void DebugLog(std::string_view message) const;
    void Info(std::string_view message) const;
    void Warn(std::string_view message) const;
    void Error(std::string_view message) const;
    void Fatal(std::string_view message) const;

private:
    std::shared_ptr<spdlog::logger> _logger;
};

// From now on the console shows the lines of every named logger: as errors, warnings or information.
void SendNamedLoggersToConsole();

}  // namespace ironwake
