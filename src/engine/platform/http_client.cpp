/*
 * Runs HTTP transfers on the game's own thread through libcurl's multi interface. Send queues a
 * Connection and returns its shared HttpTransfer at once; Poll, called on each OnInput, lets
 * libcurl move the bytes, and its callbacks fill that same transfer. A finished or abandoned
 * connection is dropped at the start of the next Poll, while the caller's transfer lives on for as
 * long as it is held.
 */
#include "engine/platform/http_client.h"

#include <curl/curl.h>

#include <stdexcept>
#include <string_view>

#include "engine/platform/application.h"

namespace ironwake {
namespace {

constexpr long kTimeoutSeconds = 60;
// 64 << 20 is 67,108,864 bytes; an answer of exactly that size still passes.
constexpr size_t kMaxAnswerBytes = 64 << 20;

size_t ReceiveBody(char* data, size_t, size_t size, HttpTransfer* transfer) {
    // Taking fewer bytes than offered makes libcurl fail the transfer, which then ends with an
    // Error. What came before stays in Body.
    if (transfer->Body.size() + size > kMaxAnswerBytes) return 0;
    transfer->Body.insert(transfer->Body.end(), data, data + size);
    return size;
}

// Keeps the "Not Found" of "HTTP/1.1 404 Not Found".
size_t ReceiveHeader(char* data, size_t, size_t size, HttpTransfer* transfer) {
    std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
        line = line.substr(0, line.find_first_of("\r\n"));
        // In the example the first space is at 8 and the second at 12, so the text starts at 13.
        // "HTTP/2 200" has no second space and gives an empty text. A later status line, as after
        // "100 Continue", replaces the earlier one.
        const size_t gap = line.find(' ', line.find(' ') + 1);
        transfer->StatusText = gap == line.npos ? "" : line.substr(gap + 1);
    }
    return size;
}

}  // namespace

// One transfer for as long as libcurl works on it.
class HttpClient::Connection {
public:
    Connection(CURLM* multi, HttpRequest request) : _multi(multi), _request(std::move(request)) {
        if (!_easy) throw std::runtime_error("Cannot start an HTTP request");
        // Poll finds its way back from the easy handle through this pointer, so a Connection must
        // never move. It is not copyable, and a std::list keeps it in place.
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(_easy, CURLOPT_URL, _request.Url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT, kTimeoutSeconds);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Aborting must not wait for a name look-up that hangs.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, ReceiveBody);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, Transfer.get());
        curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, ReceiveHeader);
        curl_easy_setopt(_easy, CURLOPT_HEADERDATA, Transfer.get());
        if (_request.Body) AttachBody(*_request.Body);
        // This only queues the transfer; nothing is sent until Poll runs.
        curl_multi_add_handle(_multi, _easy);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    ~Connection() {
        // The order matters: the handle leaves the multi handle before it is cleaned up, and the
        // header list must outlive the handle that uses it.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        Transfer->Status = static_cast<int>(status);
        if (result != CURLE_OK) Transfer->Error = curl_easy_strerror(result);
        Transfer->IsDone = true;
    }

    // A count of 1 means that only this connection still holds the transfer, so its owner has let
    // go.
    bool IsOver() const { return Transfer->IsDone || Transfer.use_count() == 1; }

    const std::shared_ptr<HttpTransfer> Transfer = std::make_shared<HttpTransfer>();

private:
    void AttachBody(const std::vector<uint8_t>& body) {
        _headers = curl_slist_append(_headers, ("Content-Type: " + _request.ContentType).c_str());
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // Given no data at all, libcurl would read the body from standard input.
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, body.empty() ? "" : reinterpret_cast<const char*>(body.data()));
    }

    CURLM* _multi;
    HttpRequest _request;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
};

HttpClient::HttpClient() : _multi(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {
    _polling = App().OnInput.Subscribe([this] { Poll(); });
}

// Members go in reverse order: the subscription, then the connections, then the multi handle from
// which each connection must still detach itself.
HttpClient::~HttpClient() = default;

std::shared_ptr<const HttpTransfer> HttpClient::Send(HttpRequest request) {
    // A game played offline never starts libcurl.
    if (!_multi) {
        // Being static, this runs once per process, even if a later application makes another
        // client.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi.reset(curl_multi_init());
    }
    return _connections.emplace_back(_multi.get(), std::move(request)).Transfer;
}

void HttpClient::Poll() {
    std::erase_if(_connections, [](const Connection& connection) { return connection.IsOver(); });
    if (_connections.empty()) return;

    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
        Connection* connection = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &connection);
        // Finish only marks the connection. Removing it here would invalidate the message that is
        // being read.
        if (message->msg == CURLMSG_DONE) connection->Finish(message->data.result);
    }
}

}  // namespace ironwake
