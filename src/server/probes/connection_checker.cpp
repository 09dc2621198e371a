#include "server/probes/connection_checker.h"

#include "engine/assets/component_type.h"
#include "server/link/request_queue.h"

namespace ironwake {

REGISTER_COMPONENT(ConnectionChecker);

void ConnectionChecker::CheckConnection(std::function<void()> OnSuccess, std::function<void()> OnFail, float timeout) {
    _askers.push_back({std::move(OnSuccess), std::move(OnFail)});
    if (_failRoutine.IsRunning()) return;

    _currentRequest = _requestQueue->SendRequest("SyncTime", {.SyncTime = SyncTime()},
                                                 Callback([this] { Finish(&Asker::OnSuccess); }));
    _failRoutine = StartRoutine(FailAfter(timeout));
}

Routine ConnectionChecker::FailAfter(float timeout) {
    co_await Seconds(timeout);
    if (_currentRequest) _requestQueue->CancelRequest(*_currentRequest);
    Finish(&Asker::OnFail);
}

// The checker is free before anybody hears, so that a callback may ask again.
void ConnectionChecker::Finish(std::function<void()> Asker::*outcome) {
    _failRoutine.Stop();
    _currentRequest.reset();
    for (const Asker& asker : std::exchange(_askers, {})) {
        if (asker.*outcome) (asker.*outcome)();
    }
}

}  // namespace ironwake
