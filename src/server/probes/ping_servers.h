#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/scene/component.h"
#include "foundation/config/config.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class IServerDialogs;

// Chooses the nearest real-time server by how long each takes to accept a connection. A worker thread measures.
class PingServers final : public Component {
public:
    static inline Ref<PingServers> instance;

    // The first configured server until a measurement has finished.
    ironwake::PhotonServerDescription PhotonServerDescription;
    int Port = 80;

    static void Fields(auto& self, auto&& field) { field("port", self.Port); }

    // Milliseconds; 1000 for a server that has not been measured, and while no probe has started.
    static int32_t CurrentPing();
    int32_t GetServerResponseTime(const ironwake::PhotonServerDescription& server) const;
    ironwake::PhotonServerDescription GetFastestServer() const;
    bool IsResultsReady() const { return _finished; }

    void TryPing();
    void ShowConnectionProblem();

private:
    struct Ping {
        ironwake::PhotonServerDescription Server;
        int32_t Milliseconds;
    };

    void Start() override;
    void Update() override;
    void Measure(std::stop_token stop, std::vector<ironwake::PhotonServerDescription> servers, int port);

    Injected<Config> _config;
    Injected<IServerDialogs> _dialogs;
    Ref<SceneObject> _connectionProblemMessageBox;
    mutable std::mutex _lock;
    std::vector<Ping> _pingTime;
    std::atomic<bool> _finished = false;
    bool _isMeasuring = false;
    float _runningTime = 0;

    // One that takes too long is left to finish beside its successor. Last, so that all stop before the rest goes.
    std::vector<std::jthread> _workers;
};

}  // namespace ironwake
