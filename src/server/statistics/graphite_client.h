#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "foundation/core/collections/limited_queue.h"
#include "foundation/core/logging/named_logger.h"
#include "server/statistics/stats_client.h"

namespace ironwake {

class TcpConnection;

// Sends each statistic as a line of the Graphite plain-text protocol. While the collector cannot be reached, the
// newest lines wait. Any thread may send.
class GraphiteClient final : public StatsClient {
public:
    GraphiteClient(std::string host, int port, std::chrono::milliseconds retryPeriod = std::chrono::seconds(10));
    ~GraphiteClient() override;

    using StatsClient::SendStat;
    void SendStat(const std::string& counter, const StatValue& value, int64_t ts) override;

    // Whether it is connected. If not, and it is time to, it starts another attempt in the background.
    bool ValidateConnection();

    // Later statistics are dropped.
    void Dispose();

private:
    static constexpr int kQueueCapacity = 50'000;

    void Connect(std::stop_token stop);

    const std::string _host;
    const int _port;
    const std::chrono::milliseconds _retryPeriod;
    const NamedLogger _log{"GraphiteClient"};
    std::mutex _sync;
    LimitedQueue<std::string> _messageQueue{kQueueCapacity};
    std::unique_ptr<TcpConnection> _client;
    std::chrono::steady_clock::time_point _retryTime;
    bool _isConnecting = false;
    bool _isDisposed = false;
    std::jthread _connector;
};

// Reports under a prefix that names the service, the machine, and the folder that the service runs in.
class HollinStatsClient {
public:
    static constexpr int kCollectorPort = 2003;

    // The collector is the configuration's StatisticsHost.
    static std::unique_ptr<HollinStatsClient> Create(const std::string& serviceName);
    HollinStatsClient(const std::string& serviceName, std::string host, int port = kCollectorPort);

    void SendStat(const std::string& statName, const StatValue& value) {
        _graphiteClient.SendStat(_prefix + "." + statName, value);
    }

private:
    GraphiteClient _graphiteClient;
    std::string _prefix;
};

}  // namespace ironwake
