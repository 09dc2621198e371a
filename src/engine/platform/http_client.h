#pragma once

#include <list>

#include "base/event.h"
#include "engine/platform/http.h"

namespace ironwake {

// The real network, as Global<HttpClient>(): http and https only, with certificates verified and redirects
// left unfollowed. Every transfer ends, at the latest with a timeout.
class HttpClient final : public IHttpClient {
public:
    HttpClient();
    ~HttpClient() override;

    std::shared_ptr<const HttpTransfer> Send(HttpRequest request) override;

    // Moves the transfers on. Every frame does so by itself.
    void Poll();

private:
    class Connection;

    // Moves every transfer on as far as it can go without waiting, once a frame.
    std::unique_ptr<void, void (*)(void*)> _multi;
    std::list<Connection> _connections;
    Subscription _polling;
};

}  // namespace ironwake
