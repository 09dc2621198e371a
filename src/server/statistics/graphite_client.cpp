/*
 * Formats statistics as text lines and writes them to a connection that a background thread opens.
 * Each send first starts a new attempt if one is due, then writes the waiting lines and its own,
 * or queues its own when there is no connection. One mutex guards the connection, the queue and
 * the flags; connecting is slow and happens outside it. HollinStatsClient puts a prefix before the
 * names and passes them on.
 */
#include "server/statistics/graphite_client.h"

#include <fmt/core.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "base/bytes.h"
#include "foundation/config/config.h"
#include "foundation/core/di/injected.h"
#include "server/shared/tcp_connection.h"
#include "shared_logic/signing/crc32.h"

namespace ironwake {

namespace {

constexpr std::chrono::seconds kConnectTimeout{30};

std::string MachineName() {
    char name[HOST_NAME_MAX + 1] = {};
    // The buffer is zeroed and one byte longer than the limit given, so the name always ends in a
    // zero.
    gethostname(name, HOST_NAME_MAX);
    return name;
}

}  // namespace

GraphiteClient::GraphiteClient(std::string host, int port, std::chrono::milliseconds retryPeriod)
    : _host(std::move(host)), _port(port), _retryPeriod(retryPeriod) {
    ValidateConnection();
}

// Defined here, where TcpConnection is complete. The connector is the last member and so goes
// first: its thread is stopped and joined while the members it uses still exist.
GraphiteClient::~GraphiteClient() = default;

void GraphiteClient::SendStat(const std::string& counter, const StatValue& value, int64_t ts) {
    std::string line = fmt::format("{0} {1} {2}\n", counter, value.Text, ts);
    // Must come before the lock, since it takes the same non-recursive mutex.
    ValidateConnection();

    const std::scoped_lock lock(_sync);
    if (_isDisposed) return _log.Warn(fmt::format("Can't send stat {0}. Client disposed", line));
    try {
        // Older lines go first. Each is popped only after its write, so a line that fails stays
        // queued.
        for (; _client && !_messageQueue.empty(); _messageQueue.pop()) _client->Write(_messageQueue.front());
        if (_client) return _client->Write(line);
    } catch (const SocketError& error) {
        _log.Warn(std::string("Can't send stat. Error: ") + error.what());
        _client.reset();
    }
    _messageQueue.Enqueue(std::move(line));
}

bool GraphiteClient::ValidateConnection() {
    const std::scoped_lock lock(_sync);
    const auto now = std::chrono::steady_clock::now();
    if (!_client && !_isConnecting && !_isDisposed && _retryTime <= now) {
        _isConnecting = true;
        // Counted from the attempt's start: with a period of 10 s, an attempt that fails after 30
        // s may be followed at once by another.
        _retryTime = now + _retryPeriod;
        // Assigning joins the previous thread. That one cleared _isConnecting under this lock as
        // its last use of it, so the join cannot deadlock.
        _connector = std::jthread(std::bind_front(&GraphiteClient::Connect, this));
    }
    return _client != nullptr;
}

void GraphiteClient::Dispose() {
    const std::scoped_lock lock(_sync);
    _isDisposed = true;
    _client.reset();
    _connector.request_stop();
}

void GraphiteClient::Connect(std::stop_token stop) {
    std::unique_ptr<TcpConnection> client;
    try {
        client = std::make_unique<TcpConnection>(_host, _port, kConnectTimeout, stop);
    } catch (const SocketError& error) {
        _log.Warn(fmt::format("{}:{} connection error: {}", _host, _port, error.what()));
    }
    const std::scoped_lock lock(_sync);
    // Dispose may have come while this was connecting; the new connection is then closed on
    // return.
    if (!_isDisposed) _client = std::move(client);
    _isConnecting = false;
}

std::unique_ptr<HollinStatsClient> HollinStatsClient::Create(const std::string& serviceName) {
    return std::make_unique<HollinStatsClient>(serviceName, LazyDependency<Config>()->StatisticsHost);
}

HollinStatsClient::HollinStatsClient(const std::string& serviceName, std::string host, int port)
    : _graphiteClient(std::move(host), port) {
    const std::string directory = std::filesystem::current_path();
    // A service "match" on the machine "box7" gets "match.box7.h" and the checksum of its folder,
    // which keeps copies in different folders apart.
    _prefix = fmt::format("{0}.{1}.h{2}", serviceName, MachineName(), Crc32::Compute(ToBytes(directory)));
    NamedLogger("HollinStatsClient")
        .DebugLog(fmt::format("Machine name: {}, dir: {}, stats prefix: {}.", MachineName(), directory, _prefix));
}

}  // namespace ironwake
