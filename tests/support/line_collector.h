#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace ironwake {

// A TCP port on loopback that refuses connections until it is told to listen.
class LineCollector {
public:
    LineCollector() {
        socklen_t size = sizeof _address;
        if (bind(_socket, Address(), size) != 0 || getsockname(_socket, Address(), &size) != 0) {
            throw std::runtime_error("Cannot bind to loopback");
        }
    }
    LineCollector(const LineCollector&) = delete;
    ~LineCollector() { close(_socket); }

    int Port() const { return ntohs(_address.sin_port); }
    void Listen() { listen(_socket, 16); }

    // All that the first client sends until it hangs up.
    std::string ReadFirstClient() {
        const int client = accept(_socket, nullptr, nullptr);
        std::string text;
        char block[256];
        for (ssize_t size = 0; (size = read(client, block, sizeof block)) > 0;) text.append(block, size);
        close(client);
        return text;
    }

private:
    sockaddr* Address() { return reinterpret_cast<sockaddr*>(&_address); }

    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in _address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

}  // namespace ironwake
