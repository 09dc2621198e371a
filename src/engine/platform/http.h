#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ironwake {

struct HttpRequest {
    std::string Url;
    // With a body the request is a POST, without one a GET.
    std::optional<std::vector<uint8_t>> Body;
    std::string ContentType = "application/octet-stream";
};

// A request on its way. Its owner looks at it whenever it likes, and aborts it by letting go of it.
struct HttpTransfer {
    // Finished or failed; the other fields mean nothing before.
    bool IsDone = false;
    // Why no answer came. An answer is never an error, whatever its status.
    std::optional<std::string> Error;
    int Status = 0;
    std::string StatusText;
    std::vector<uint8_t> Body;
};

// Sends requests without ever making a frame wait.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    virtual std::shared_ptr<const HttpTransfer> Send(HttpRequest request) = 0;
};

}  // namespace ironwake
