#include "server/probes/request_queue_benchmark.h"

#include "base/files.h"
#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/scene/time.h"
#include "foundation/di/container_extensions.h"
#include "foundation/runtime/update_provider.h"
#include "serialization/message_pack.h"
#include "server/link/request_queue.h"
#include "shared_logic/signing/message_coder.h"

namespace ironwake {

REGISTER_COMPONENT(RequestQueueBenchmark);

namespace {

Bytes AsPlayer(const Bytes& recorded, const NilableBytes& playerId) {
    auto body = MessagePack::Deserialize<DataCollection>(MessageCoder::GetData(recorded));
    auto request = MessagePack::Deserialize<Request>(body.Request);
    request.UserId = playerId;
    body.Request = MessagePack::Serialize(request);
    return MessageCoder::AddSignature(MessagePack::Serialize(body));
}

}  // namespace

void RequestQueueBenchmark::Start() {
    const std::optional<std::string> recording = ReadFile(RequestQueue::RequestsLogPath());
    if (recording) _allRequests = MessagePack::Deserialize<BenchmarkRequest>(ToBytes(*recording));
    if (_allRequests.SerializedRequest.empty())
        return Log::Error("No requests are recorded in {}", RequestQueue::RequestsLogPath());

    InitTestContainer();
    _startTimestamp = Time::Real();
    RunNewTest();
}

void RequestQueueBenchmark::InitTestContainer() {
    Container& container = ContainerHolder::Container();
    RegisterEngineSingleton<UpdateProvider>(container);
    container.RegisterSingleton<RequestQueue>();
}

void RequestQueueBenchmark::RunNewTest() {
    _requestQueue->SendRequest("InitRequest", {.InitRequest = InitRequest()},
                               Callback(&RequestQueueBenchmark::OnRequestComplete));
}

void RequestQueueBenchmark::OnRequestComplete(const Response& response, const DataCollection&) {
    const std::vector<Bytes>& recorded = _allRequests.SerializedRequest;
    _totalRequestCount += recorded.size();
    for (const Bytes& body : recorded) {
        RequestQueue::Completion onComplete;
        if (&body == &recorded.back()) onComplete = Callback(&RequestQueueBenchmark::OnPassComplete);
        _requestQueue->SendRequestSerialized(AsPlayer(body, response.PlayerId), onComplete);
    }
}

void RequestQueueBenchmark::OnPassComplete() {
    if (++_currentPass < _passes) return RunNewTest();
    Log::Info("Total requests: {}", _totalRequestCount);
    Log::Info("Spent time: {}", Time::Real() - _startTimestamp);
}

}  // namespace ironwake
