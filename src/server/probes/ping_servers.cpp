#include "server/probes/ping_servers.h"

#include <algorithm>

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/scene/time.h"
#include "foundation/localization/localized_string.h"
#include "serialization/json.h"
#include "server/link/server_dialogs.h"
#include "server/shared/tcp_connection.h"

namespace ironwake {

REGISTER_COMPONENT(PingServers);

namespace {

using namespace std::chrono_literals;

constexpr float TimeoutSeconds = 10;
constexpr int32_t kUnmeasuredPing = 1000;

int32_t TcpPingServer(const std::string& host, int port, const std::stop_token& stop) {
    constexpr int kSamples = 3;
    constexpr auto kPatience = 5000ms;

    const auto start = std::chrono::steady_clock::now();
    std::chrono::milliseconds sum{};
    for (int samples = 0; samples < kSamples; std::this_thread::sleep_for(50ms)) {
        if (stop.stop_requested() || std::chrono::steady_clock::now() - start > kPatience) return kPatience.count();
        try {
            sum += TcpConnection(host, port, kPatience, stop).ConnectTime();
            ++samples;
        } catch (const UnknownHostError&) {
            return INT32_MAX;
        } catch (const SocketError&) {
            // A failed try is not counted.
        }
    }
    return static_cast<int32_t>(sum.count() / kSamples);
}

}  // namespace

int32_t PingServers::CurrentPing() {
    return instance ? instance->GetServerResponseTime(instance->PhotonServerDescription) : kUnmeasuredPing;
}

int32_t PingServers::GetServerResponseTime(const ironwake::PhotonServerDescription& server) const {
    const std::scoped_lock lock(_lock);
    const auto ping = std::ranges::find_if(_pingTime, [&](const Ping& measured) {
        return measured.Server.Name == server.Name && measured.Server.Uri == server.Uri;
    });
    return ping != _pingTime.end() ? ping->Milliseconds : kUnmeasuredPing;
}

PhotonServerDescription PingServers::GetFastestServer() const {
    const std::scoped_lock lock(_lock);
    return _pingTime.empty() ? PhotonServerDescription : std::ranges::min(_pingTime, {}, &Ping::Milliseconds).Server;
}

void PingServers::TryPing() {
    if (std::exchange(_isMeasuring, true)) return;
    _runningTime = 0;
    _finished = false;
    _workers.emplace_back(std::bind_front(&PingServers::Measure, this), _config->PhotonServers, Port);
}

void PingServers::ShowConnectionProblem() {
    using LocalizedString::GetValue;
    _connectionProblemMessageBox = _dialogs->ShowMessageBox({
        .Caption = GetValue("SystemConnectionProblemCaption"),
        .Description = GetValue("SystemConnectionProblemDescription") + "\n Unable to ping photon servers",
        .ButtonALabel = GetValue("SystemConnectionProblemRetry"),
        .ButtonAAction = Callback([this] {
            _dialogs->CloseMessageBox(*_connectionProblemMessageBox);
            TryPing();
        }),
    });
}

void PingServers::Start() {
    if (_config->PhotonServers.empty()) throw ConfigError("PhotonServers is empty");
    PhotonServerDescription = _config->PhotonServers.front();
    TryPing();
    instance = this;
}

void PingServers::Update() {
    if (!_isMeasuring) return;
    _runningTime += Time::Delta();
    if (_runningTime > TimeoutSeconds) {
        _isMeasuring = false;
        TryPing();
    }
    if (!_finished) return;

    _isMeasuring = false;
    PhotonServerDescription = GetFastestServer();
    Json times = Json::Object();
    for (const auto& server : _config->PhotonServers) times[server.ToString()] = GetServerResponseTime(server);
    Log::Info("{}", times.Dump());
}

void PingServers::Measure(std::stop_token stop, std::vector<ironwake::PhotonServerDescription> servers, int port) {
    std::vector<Ping> pings;
    for (const auto& server : servers) pings.push_back({server, TcpPingServer(server.Uri, port, stop)});

    const std::scoped_lock lock(_lock);
    _pingTime = std::move(pings);
    _finished = true;
}

}  // namespace ironwake
