#pragma once

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class RequestQueue;
struct QueuedRequest;

// Finds out whether the game server answers by asking it for the time. All who ask meanwhile share one check.
class ConnectionChecker final : public Component {
public:
    // The time limit is in game seconds.
    void CheckConnection(std::function<void()> OnSuccess, std::function<void()> OnFail, float timeout);

private:
    struct Asker {
        std::function<void()> OnSuccess;
        std::function<void()> OnFail;
    };

    Routine FailAfter(float timeout);
    void Finish(std::function<void()> Asker::*outcome);

    Injected<RequestQueue> _requestQueue;
    std::shared_ptr<QueuedRequest> _currentRequest;
    RoutineHandle _failRoutine;
    std::vector<Asker> _askers;
};

}  // namespace ironwake
