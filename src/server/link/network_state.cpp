/*
 * Combines the config flag, the request queue's health and the device's reachability into one
 * offline answer. Start connects the queue's signals to the two handlers. The queue counts as
 * failed until its first completion, so the game begins offline.
 */
#include "server/link/network_state.h"

#include "base/globals.h"
#include "engine/scene/time.h"
#include "foundation/config/config.h"
#include "server/link/request_queue.h"

namespace ironwake {

bool NetworkState::OfflineMode() const {
    return _config->UseLocalState || !_requestQueueOK || !HasNetwork();
}

NetworkReachability NetworkState::NetworkReachability() const {
    // exchange stores this frame and returns the last one asked, so later calls in the frame reuse
    // the cached value.
    if (std::exchange(_reachabilityFrame, Time::Frame()) != Time::Frame()) _reachability = GetNetworkReachability();
    return _reachability;
}

NetworkReachability NetworkState::GetNetworkReachability() {
    return Global<Device>().Reachability();
}

void NetworkState::OnConnectionProblem() {
    // Only a change from healthy to failed raises the event; repeated problems stay silent.
    if (std::exchange(_requestQueueOK, false)) OnOffline.Raise();
}

void NetworkState::OnConnectionRestored() {
    if (!std::exchange(_requestQueueOK, true)) OnTimeToReplaceStateOnServer.Raise();
}

void NetworkState::Start() {
    WhileAlive(_requestQueue->OnConnectionProblem, &NetworkState::OnConnectionProblem);
    WhileAlive(_requestQueue->OnConnectionWarning, &NetworkState::OnConnectionProblem);
    WhileAlive(_requestQueue->OnComplete, &NetworkState::OnConnectionRestored);
}

void NetworkState::Update() {
    constexpr float kCheckSeconds = 2;

    _currTime += Time::Delta();
    if (_currTime < kCheckSeconds) return;
    // Polling can only report a loss. Recovery waits for OnConnectionRestored.
    if (_requestQueueOK && !HasNetwork()) OnConnectionProblem();
    _currTime = 0;
}

void NetworkState::OnApplicationPause(bool isPaused) {
    if (!isPaused && !OfflineMode()) OnTimeToSaveStateOnServer.Raise();
}

}  // namespace ironwake
