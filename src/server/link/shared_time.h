#pragma once

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "shared_logic/host/time_provider.h"

namespace ironwake {

class Config;
class NetworkState;
class RequestQueue;
struct Response;

// The server's clock, as far as the game knows it: the time in the last reply, plus the real time since. Without
// a server it is the device's clock. After half an hour of play online with no reply it stands still; time spent in
// the background does not count towards that half hour, so that a player who comes back finds the time gone by.
class SharedTime final : public Component, public ITimeProvider {
public:
    Event<> OnTimeDesync;
    Event<> OnTimeSync;
    bool Inited = false;

    DateTime Now() const override;
    bool IsSynced() const override { return !_isDesynced; }
    DateTime LastSyncDateTime() const { return {lastSyncTimeStamp}; }
    int64_t TicksSinceLastSync() const { return timeSinceLastSync; }

    // While suspended the clock neither asks for the time nor loses faith in itself.
    void SetSuspend(bool isSuspended) { _isSuspended = isSuspended; }
    void RequestSync();
    void DebugPrint() const;

private:
    void Start() override;
    void Update() override { CountRealTime(); }
    void OnApplicationPause(bool isPaused) override;
    void SyncTime(const Response& response);
    void CountRealTime();
    Routine RequestSyncLater();
    DateTime Reckoned() const { return {lastSyncTimeStamp + timeSinceLastSync}; }

    Injected<NetworkState> _networkState;
    Injected<RequestQueue> _requestQueue;
    Injected<Config> _config;
    RoutineHandle _nextSync;
    int64_t lastSyncTimeStamp = 0;
    int64_t timeSinceLastSync = 0;
    int64_t _pausedTicks = 0;
    double timeLastUpdate = 0;
    mutable bool _isDesynced = true;
    bool _isSuspended = false;
    bool _syncInProgress = false;
};

}  // namespace ironwake
