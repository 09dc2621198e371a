#pragma once

#include <chrono>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>

namespace ironwake {

class SocketError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class UnknownHostError : public SocketError {
public:
    using SocketError::SocketError;
};

// A plain TCP connection, for worker threads: its calls block. Failures throw SocketError.
class TcpConnection {
public:
    // Tries the host's addresses in turn, and gives up early when told to stop.
    TcpConnection(const std::string& host, int port, std::chrono::milliseconds timeout, std::stop_token stop);
    TcpConnection(const TcpConnection&) = delete;
    ~TcpConnection();

    // Without the time that it took to look the name up.
    std::chrono::milliseconds ConnectTime() const { return _connectTime; }

    void Write(std::string_view text);

private:
    int _socket = -1;
    std::chrono::milliseconds _connectTime{};
};

}  // namespace ironwake
