#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/core/di/injected.h"
#include "server/link/player_id_provider.h"
#include "shared_logic/definitions/definitions_updater.h"
#include "shared_logic/host/request_channel.h"

namespace ironwake {

class Config;
class IHttpClient;
class IStorage;
class UpdateProvider;
struct HttpTransfer;

// One call to the server, from the moment it is queued until a reply to it has been decoded. Times are real seconds.
struct RequestQueueItem : QueuedRequest {
    std::string Method;

    // Absent when PostData came ready signed.
    std::optional<Request> Header;
    NilableBytes Data = kNil;
    NilableBytes State = kNil;
    IRequestChannel::Completion OnComplete;

    Bytes PostData;
    std::shared_ptr<const HttpTransfer> Loader;
    double LoadingBeginTimestamp = 0;
    double NextAttemptTimestamp = 0;
    int32_t FailureCount = 0;
    std::optional<DateTime> SendTimstamp;
};

// The game's one channel to its server. Requests go one at a time and in order, unless they are sent as parallel
// ones. None is ever given up: a failed attempt is repeated every second until a reply can be decoded.
class RequestQueue final : public IRequestChannel, public IPlayerIdProvider {
public:
    static constexpr std::string_view PlayerIdKey = "PlayerId";
    static constexpr std::string_view PlayerShortIdKey = "ShortId";
    static constexpr float ConnectionTimeout = 15;
    static constexpr int MaxAttempsToWarning = 3;
    static constexpr float kRetryDelay = 1;

    // Newer definitions came with a reply other than the first. They are cached for the next start.
    Event<DefsData> OnDefUpdate;

    // For every OK reply, before the sender hears of it.
    Event<Response, DataCollection> OnComplete;

    // From the third failed attempt of a request on. While the game can play on offline, a lost connection is only
    // a warning.
    Event<std::exception> OnConnectionProblem;
    Event<std::exception> OnConnectionWarning;

    int64_t SessionId = 0;
    uint32_t SharedLogicCrc = 0;
    bool DisableWritePlayerIdFromResponse = false;

    RequestQueue();

    // Where DebugWriteRequestsOnDisk records every request, for the request benchmark to replay.
    static std::string RequestsLogPath();

    std::shared_ptr<QueuedRequest> SendRequest(std::string method, Request header, Completion onComplete,
                                               NilableBytes data = kNil, NilableBytes state = kNil,
                                               bool async = false) override;
    std::shared_ptr<QueuedRequest> SendRequestSerialized(Bytes postData, Completion onComplete);
    void CancelRequest(const QueuedRequest& request) override;

    // Obsolete: it only logs an error.
    void ClearAllRequests();

    // For the rest of the run.
    void Freeze();
    bool IsFrozen() const override { return _frozen; }

    void TryToConnectImmediately();
    int32_t CurrentRequestFailureCount() const { return _requests.empty() ? 0 : _requests.front()->FailureCount; }

    Guid PlayerId() const override;
    void SetPlayerId(Guid playerId) override;
    int32_t ShortId() const override;
    std::string DeviceId() const override;

    // Stops stepping the requests. The queue does this itself when it goes.
    void Dispose() { _everyFrame.Reset(); }

private:
    using Item = std::shared_ptr<RequestQueueItem>;

    enum class Severity { Passing, Critical };

    void Update();
    void Step(RequestQueueItem& item);
    void RunAttempt(RequestQueueItem& item);
    void ReadReply(RequestQueueItem& item);
    void ProcessRequestFail(RequestQueueItem& item, const std::string& message, Severity severity);
    void TakeDefinitions(const DefsData& definitions);
    void TakeIdentity(const Response& response);
    void Complete(const RequestQueueItem& item, const Response& response, const DataCollection& body);
    void Reject(const Response& response);

    Injected<Config> _config;
    Injected<UpdateProvider> _updateProvider;
    Injected<IStorage> _storage;
    LazyDependency<IHttpClient> _http;
    DefinitionsUpdater _definitionsUpdater;
    Subscription _everyFrame;
    std::vector<Item> _requests;
    std::vector<Item> _asyncRequests;
    bool _frozen = false;
    bool _isFirstRequest = true;
};

}  // namespace ironwake
