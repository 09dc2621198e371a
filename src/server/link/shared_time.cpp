#include "server/link/shared_time.h"

#include "base/log.h"
#include "engine/scene/time.h"
#include "foundation/config/config.h"
#include "server/link/network_state.h"
#include "server/link/request_queue.h"

namespace ironwake {

namespace {

constexpr int64_t kTrustedTicks = 30 * kTicksPerMinute;
constexpr float kSyncSeconds = 60;

}  // namespace

DateTime SharedTime::Now() const {
    if (lastSyncTimeStamp == 0) return DateTime::UtcNow();
    const bool isTrusted = timeSinceLastSync - _pausedTicks <= kTrustedTicks;
    if (isTrusted || _isSuspended || _networkState->OfflineMode()) return Reckoned();

    if (!std::exchange(_isDesynced, true)) OnTimeDesync.Raise();
    return LastSyncDateTime();
}

void SharedTime::RequestSync() {
    if (_isSuspended || _config->UseLocalState || std::exchange(_syncInProgress, true)) return;
    _requestQueue->SendRequest("SyncTime", {.SyncTime = ironwake::SyncTime()},
                               Callback([this] { _syncInProgress = false; }));
}

void SharedTime::DebugPrint() const {
    const DateTime local = DateTime::UtcNow();
    const DateTime server = Reckoned();
    Log::Info("Time since last sync {}", timeSinceLastSync);
    Log::Info("LocalTime: {:02}:{:02}:{:02}:", local.Hour(), local.Minute(), local.Second());
    Log::Info("ServerTime: {:02}:{:02}:{:02}:", server.Hour(), server.Minute(), server.Second());
}

void SharedTime::Start() {
    WhileAlive(_requestQueue->OnComplete,
               [this](const Response& response, const DataCollection&) { SyncTime(response); });
    RequestSync();
}

// Others that hear of the resume read the clock before its next frame, so the pause is counted here.
void SharedTime::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        OnTimeDesync.Raise();
        _isDesynced = true;
    } else {
        const int64_t before = timeSinceLastSync;
        CountRealTime();
        _pausedTicks += timeSinceLastSync - before;
        RequestSync();
    }
}

// One request a minute after the last reply, however many replies came: were each to ask in its turn, every burst
// of replies would add requests that go on asking once a minute for the rest of the run.
void SharedTime::SyncTime(const Response& response) {
    _nextSync.Stop();
    _nextSync = StartRoutine(RequestSyncLater());
    if (!DateTime{response.Timestamp}.IsInRange())
        return Log::Warning("The server's time {} is no date", response.Timestamp);

    lastSyncTimeStamp = response.Timestamp;
    timeSinceLastSync = 0;
    _pausedTicks = 0;
    timeLastUpdate = Time::Real();
    Inited = true;
    if (std::exchange(_isDesynced, false)) OnTimeSync.Raise();
}

void SharedTime::CountRealTime() {
    if (!Inited) return;
    const double now = Time::Real();
    timeSinceLastSync += static_cast<int64_t>((now - std::exchange(timeLastUpdate, now)) * kTicksPerSecond);
}

Routine SharedTime::RequestSyncLater() {
    co_await RealSeconds(kSyncSeconds);
    RequestSync();
}

}  // namespace ironwake
