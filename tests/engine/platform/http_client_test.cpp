/*
 * Sends requests to a small HTTP server that runs on a thread of its own for each test. The client
 * is driven from the test's thread: Fetch sends a request and runs frames until the transfer is
 * done, then returns a copy of the result. A status such as 404 still counts as an answer; an
 * error means that no answer came.
 */
#include "engine/platform/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "support/engine_test.h"

namespace ironwake {
namespace {

class HttpClientTest : public EngineTest {
protected:
    HttpClientTest() {
        _server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            ++_echoes;
            response.set_content(request.body, "application/octet-stream");
        });
        _server.Get("/moved", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/"); });
        // Closes each connection after one answer, so no request depends on an earlier one's
        // connection.
        _server.set_keep_alive_max_count(1);
        // The system picks a free port. Binding happens before the thread starts, so the address
        // is complete by then.
        _address = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _serving = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    // Ends the blocking listen call. Without this the thread's destructor would wait for it
    // forever.
    ~HttpClientTest() override { _server.stop(); }

    HttpTransfer Fetch(HttpRequest request) {
        // Holding on to the transfer keeps it alive until it is done, as dropping it aborts the
        // request.
        const auto transfer = _client.Send(std::move(request));
        while (!transfer->IsDone) {
            RunFrames(1);
            std::this_thread::yield();
        }
        return *transfer;
    }

    // Counted on the server's side and read by the test, hence atomic. It is declared before the
    // server because the handler uses it.
    std::atomic<int> _echoes = 0;
    httplib::Server _server;
    // Declared after the server, so it is joined before the server is destroyed.
    std::jthread _serving;
    std::string _address;
    HttpClient _client;
};

TEST_F(HttpClientTest, PostsRawBytes) {
    // Zero bytes and line ends must survive unchanged. The echo route answers only POST, so the
    // second case also shows that an empty body is still posted.
    for (const auto& body : {std::vector<uint8_t>{0, 255, 0, 13, 10}, std::vector<uint8_t>{}}) {
        const HttpTransfer answer = Fetch({_address + "/echo", body});
        EXPECT_EQ(answer.Status, 200);
        EXPECT_EQ(answer.Body, body);
    }
}

TEST_F(HttpClientTest, AnyStatusIsAnAnswerAndRedirectsAreNotFollowed) {
    const HttpTransfer missing = Fetch({_address + "/missing"});
    EXPECT_FALSE(missing.Error);
    EXPECT_EQ(missing.StatusText, "Not Found");
    // Following the redirect would end at a path with no handler and give 404 instead.
    EXPECT_EQ(Fetch({_address + "/moved"}).Status, 302);
}

TEST_F(HttpClientTest, OtherProtocolsAndDeadAddressesAreErrors) {
    for (const char* url : {"file:///etc/passwd", "http://127.0.0.1:1/", ""}) {
        const HttpTransfer answer = Fetch({url});
        EXPECT_TRUE(answer.Error) << url;
        EXPECT_TRUE(answer.Body.empty()) << url;
    }
}

TEST_F(HttpClientTest, LettingGoOfATransferAbortsIt) {
    const HttpRequest request{_address + "/echo", std::vector<uint8_t>{1}};
    // The returned transfer is dropped at once. The complete fetch after it gives the first
    // request time to arrive if it had not been aborted.
    _client.Send(request);
    Fetch(request);
    EXPECT_EQ(_echoes, 1);
}

}  // namespace
}  // namespace ironwake
