#pragma once

#include "engine/platform/http.h"

namespace ironwake {

// A network on which every request waits until the test answers it or makes it fail.
struct FakeHttpClient final : IHttpClient {
    struct Exchange {
        HttpRequest Request;
        std::shared_ptr<HttpTransfer> Transfer = std::make_shared<HttpTransfer>();

        void Answer(int status, std::vector<uint8_t> body = {}, std::string statusText = {}) const {
            *Transfer = {true, std::nullopt, status, std::move(statusText), std::move(body)};
        }
        void Fail(std::string error) const { *Transfer = {true, std::move(error)}; }
        bool IsAborted() const { return !Transfer->IsDone && Transfer.use_count() == 1; }
    };

    std::shared_ptr<const HttpTransfer> Send(HttpRequest request) override {
        Sent.push_back({std::move(request)});
        return Sent.back().Transfer;
    }

    std::vector<Exchange> Sent;
};

}  // namespace ironwake
