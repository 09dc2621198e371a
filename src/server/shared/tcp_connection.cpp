/*
 * Tries the resolver's addresses one by one until one accepts a connection, then sends text over
 * that socket. The socket is non-blocking only while it connects, so that the wait can be cut
 * short; after that it blocks, as Write expects. System errors leave here as SocketError with the
 * system's text.
 */
#include "server/shared/tcp_connection.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

namespace ironwake {

namespace {

using Clock = std::chrono::steady_clock;

// Returns 0, or the error's number.
int Connect(int socket, const addrinfo& address, Clock::time_point deadline, const std::stop_token& stop) {
    // The wait wakes this often to look at the stop token, so a stop is noticed within about 50
    // ms.
    constexpr int kGlanceMilliseconds = 50;

    if (connect(socket, address.ai_addr, address.ai_addrlen) == 0) return 0;
    if (errno != EINPROGRESS) return errno;
    for (pollfd waiting{socket, POLLOUT, 0}; poll(&waiting, 1, kGlanceMilliseconds) <= 0;) {
        if (stop.stop_requested() || Clock::now() > deadline) return ETIMEDOUT;
    }
    // A writable socket only means that the attempt has ended. SO_ERROR tells whether it
    // succeeded.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

}  // namespace

TcpConnection::TcpConnection(const std::string& host, int port, std::chrono::milliseconds timeout,
                             std::stop_token stop) {
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        throw UnknownHostError(gai_strerror(error));
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);

    int error = 0;
    for (const addrinfo* address = found; address; address = address->ai_next) {
        // Each address gets the whole timeout: two silent ones at 30 s each can take a minute.
        const Clock::time_point start = Clock::now();
        _socket = socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        error = _socket < 0 ? errno : Connect(_socket, *address, start + timeout, stop);
        if (error == 0) {
            _connectTime = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
            // Clears O_NONBLOCK, or send would fail with EAGAIN whenever the buffer is full.
            fcntl(_socket, F_SETFL, 0);
            return;
        }
        // The destructor does not run when a constructor throws, so a failed socket is closed
        // here.
        if (_socket >= 0) close(_socket);
    }
    throw SocketError(std::generic_category().message(error));
}

TcpConnection::~TcpConnection() {
    close(_socket);
}

void TcpConnection::Write(std::string_view text) {
    while (!text.empty()) {
        // May take only part of the text, so the loop sends the rest. MSG_NOSIGNAL turns a closed
        // peer into an error instead of a SIGPIPE that ends the process.
        const ssize_t written = send(_socket, text.data(), text.size(), MSG_NOSIGNAL);
        if (written < 0 && errno != EINTR) throw SocketError(std::generic_category().message(errno));
        if (written > 0) text.remove_prefix(written);
    }
}

}  // namespace ironwake
