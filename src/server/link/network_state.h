#pragma once

#include "engine/platform/device.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Config;
class RequestQueue;

// Decides whether the game is offline: always without a server, and otherwise while the device has no network or
// the server has not answered since the last trouble.
class NetworkState final : public Component {
public:
    // The server answers again; the game resumed while online; the game went offline.
    Event<> OnTimeToReplaceStateOnServer;
    Event<> OnTimeToSaveStateOnServer;
    Event<> OnOffline;

    bool OfflineMode() const;

    // Asks the device at most once a frame.
    ironwake::NetworkReachability NetworkReachability() const;
    static ironwake::NetworkReachability GetNetworkReachability();

    void OnConnectionProblem();
    void OnConnectionRestored();

private:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    bool HasNetwork() const { return NetworkReachability() != NetworkReachability::NotReachable; }

    Injected<Config> _config;
    Injected<RequestQueue> _requestQueue;
    bool _requestQueueOK = false;
    float _currTime = 0;
    mutable ironwake::NetworkReachability _reachability{};
    mutable int64_t _reachabilityFrame = -1;
};

}  // namespace ironwake
