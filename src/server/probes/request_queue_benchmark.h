#pragma once

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "serialization/layouts/envelopes.h"

namespace ironwake {

class RequestQueue;

// A load test of the game server: replays the requests that a run with DebugWriteRequestsOnDisk has recorded, pass
// after pass, and logs how long that took. It brings its own request queue, so it needs a scene of its own.
class RequestQueueBenchmark final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("passes", self._passes); }

private:
    void Start() override;
    static void InitTestContainer();
    void RunNewTest();
    void OnRequestComplete(const Response& response, const DataCollection& body);
    void OnPassComplete();

    Injected<RequestQueue> _requestQueue;
    BenchmarkRequest _allRequests;
    size_t _totalRequestCount = 0;
    int32_t _passes = 10;
    int32_t _currentPass = 0;
    double _startTimestamp = 0;
};

}  // namespace ironwake
