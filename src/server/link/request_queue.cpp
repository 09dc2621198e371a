/*
 * Queues calls to the server, sends them over HTTP and repeats them until a usable reply arrives.
 * SendRequest and SendRequestSerialized only put an item in a list; the sending happens in Update,
 * which the constructor subscribes to the frame event. A step starts an attempt if none is
 * running, then looks at its transfer: a failure goes to ProcessRequestFail and waits for a retry,
 * while a good transfer goes to ReadReply and from there to Complete or Reject. Ids from an OK
 * reply are stored before its listeners run, so both they and the next attempt see them.
 */
#include "server/link/request_queue.h"

#include <algorithm>
#include <charconv>

#include "base/enum_names.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/scene/time.h"
#include "foundation/config/config.h"
#include "foundation/runtime/update_provider.h"
#include "serialization/message_pack.h"
#include "shared_logic/client/storage_initializer.h"
#include "shared_logic/signing/message_coder.h"
#include "shared_logic/storage/storage.h"

namespace ironwake {

namespace {

constexpr int kHttpOk = 200;

// The whole file is read, extended by one body and written back, so a call costs more as the file
// grows. A file that cannot be decoded is logged and left as it was, and the attempt that called
// this still goes out.
void AppendToDebugFile(const Bytes& body) {
    const std::string path = RequestQueue::RequestsLogPath();
    try {
        const std::optional<std::string> stored = ReadFile(path);
        auto requests = stored ? MessagePack::Deserialize<BenchmarkRequest>(ToBytes(*stored)) : BenchmarkRequest();
        requests.SerializedRequest.push_back(body);
        WriteFileAtomically(path, ToText(MessagePack::Serialize(requests)));
    } catch (const std::exception& exception) {
        Log::Exception(exception, path);
    }
}

}  // namespace

// _config must stay declared above _definitionsUpdater, because members are built in declaration
// order and this initialiser reads the config. Storage is initialised before the subscription,
// ahead of the first step that could read the player id.
RequestQueue::RequestQueue() : _definitionsUpdater(App().DataFolder(), _config->SharedConfig.DefinitionsVersion) {
    StorageInitializer::TryInitStorage();
    _everyFrame = _updateProvider->OnUpdate.Subscribe([this] { Update(); });
    SharedLogicCrc = _config->SharedConfig.SharedLogicCrc;
}

std::string RequestQueue::RequestsLogPath() {
    return App().DataFolder() + "/requests.bin";
}

// Returns null in offline mode, and then onComplete never runs. Otherwise the list and the caller
// share the item, and the caller can hand it to CancelRequest.
std::shared_ptr<QueuedRequest> RequestQueue::SendRequest(std::string method, Request header, Completion onComplete,
                                                         NilableBytes data, NilableBytes state, bool async) {
    if (_config->UseLocalState) {
        Log::Warning("Send request is not allowed in offline mode");
        return nullptr;
    }
    header.DeviceUniqueId = DeviceId();
    header.NetworkId = NetworkType::UNDEFINED_NETWORK;
    // The cast keeps the bits: a SharedLogicCrc of 0xFFFFFFFF goes out as -1. This and the
    // definitions version are fixed when the request is queued, while RunAttempt fills in the
    // player and the session for each attempt.
    header.SharedLogicVersion = static_cast<int32_t>(SharedLogicCrc);
    header.DefsVersion = _definitionsUpdater.DefinitionsVersion;

    const Item item = std::make_shared<RequestQueueItem>();
    item->Method = std::move(method);
    item->Header = std::move(header);
    item->Data = std::move(data);
    item->State = std::move(state);
    item->OnComplete = std::move(onComplete);
    return (async ? _asyncRequests : _requests).emplace_back(item);
}

// With no Header, RunAttempt sends these bytes as they are. Method stays empty, so the address
// ends in the slash after DynamicURL.
std::shared_ptr<QueuedRequest> RequestQueue::SendRequestSerialized(Bytes postData, Completion onComplete) {
    const Item item = std::make_shared<RequestQueueItem>();
    item->PostData = std::move(postData);
    item->OnComplete = std::move(onComplete);
    return _requests.emplace_back(item);
}

// A cancelled parallel request leaves its list too: were it left there, its next step would send it again.
void RequestQueue::CancelRequest(const QueuedRequest& request) {
    // Items are matched by address. A request that has already left the lists is not found, and
    // nothing happens.
    for (std::vector<Item>* list : {&_requests, &_asyncRequests}) {
        const auto item = std::ranges::find_if(*list, [&](const Item& listed) { return listed.get() == &request; });
        if (item == list->end()) continue;
        (*item)->Loader.reset();
        // The list may hold the last reference, so request must not be touched after this.
        list->erase(item);
        return;
    }
}

void RequestQueue::ClearAllRequests() {
    Log::Error("That method is obsolete");
}

// Dropping the subscription stops later frames; the flag stops the rest of an Update that is
// already running, as when a callback freezes the queue. Requests queued afterwards are accepted
// but stay unsent.
void RequestQueue::Freeze() {
    _frozen = true;
    _everyFrame.Reset();
}

void RequestQueue::TryToConnectImmediately() {
    if (!_requests.empty()) _requests.front()->NextAttemptTimestamp = Time::Real() + kRetryDelay;
}

Guid RequestQueue::PlayerId() const {
    // Stored text that does not parse counts as no id and gives the empty Guid.
    return Guid::TryParse(_storage->GetString(PlayerIdKey, "")).value_or(Guid());
}

void RequestQueue::SetPlayerId(Guid playerId) {
    _storage->SetString(PlayerIdKey, playerId.ToString());
}

int32_t RequestQueue::ShortId() const {
    const std::string text = _storage->GetString(PlayerShortIdKey, "");
    int32_t id = 0;
    // The text must be a number to its very end: "123" gives 123, while "12x" stops at the x and
    // gives 0. A number too large for int32_t leaves id at 0. Reading the character at the end is
    // valid because std::string keeps a null there.
    return *std::from_chars(text.data(), text.data() + text.size(), id).ptr == '\0' ? id : 0;
}

std::string RequestQueue::DeviceId() const {
    return Device::UniqueId(Prefs());
}

// Callbacks cancel and enqueue requests in the middle of a step, so items are found again by identity.
void RequestQueue::Update() {
    // The item is taken by value, so it outlives its own step even when a callback cancels it and
    // the list lets go of it. _frozen is checked for each item, because the one before may have
    // frozen the queue.
    const auto step = [this](std::vector<Item>& list, const Item item) {
        if (_frozen || std::ranges::count(list, item) == 0) return;
        Step(*item);
        if (item->Finished) std::erase(list, item);
    };
    // A copy is walked, because a callback that sends or cancels a parallel request changes
    // _asyncRequests and would invalidate the loop's iterators.
    for (const Item& item : std::vector(_asyncRequests)) step(_asyncRequests, item);
    // Only the front is stepped, which keeps the order: a request that keeps failing holds back
    // those behind it.
    if (!_requests.empty()) step(_requests, _requests.front());
}

void RequestQueue::Step(RequestQueueItem& item) {
    if (item.Finished || item.NextAttemptTimestamp > Time::Real()) return;
    if (!item.SendTimstamp) item.SendTimstamp = DateTime::UtcNow();
    if (!item.Loader) RunAttempt(item);

    const HttpTransfer& transfer = *item.Loader;
    // The limit counts from the start of this attempt, not from queuing. It wins over IsDone, so a
    // transfer first seen finished after more than 15 seconds is still a failure and is sent
    // again.
    const bool isOverdue = Time::Real() - item.LoadingBeginTimestamp > ConnectionTimeout;
    if (!isOverdue && !transfer.IsDone) return;

    if (isOverdue) {
        ProcessRequestFail(item,
                           fmt::format("Can't process request: Connection timeout. Attemp: {}", item.FailureCount),
                           Severity::Passing);
    } else if (transfer.Error) {
        // The message is built while the transfer is still held; ProcessRequestFail drops the
        // Loader.
        ProcessRequestFail(item,
                           fmt::format("Can't process request: {} Attemp: {}", *transfer.Error, item.FailureCount),
                           Severity::Passing);
    } else if (transfer.Status != kHttpOk) {
        ProcessRequestFail(
            item,
            fmt::format("Server return wrong response code: {} with message: {}", transfer.Status, transfer.StatusText),
            Severity::Critical);
    } else {
        ReadReply(item);
    }
}

// Signed afresh each time, so that a retry carries whatever identity has been learnt meanwhile.
void RequestQueue::RunAttempt(RequestQueueItem& item) {
    if (item.Header) {
        item.Header->UserId = PlayerId().ToBytes();
        item.Header->SessionId = SessionId;
        const DataCollection body{
            .Request = MessagePack::Serialize(*item.Header), .Data = item.Data, .State = item.State};
        item.PostData = MessageCoder::AddSignature(MessagePack::Serialize(body));
    }
    if (_config->DebugWriteRequestsOnDisk) AppendToDebugFile(item.PostData);
    // PostData stays in the item, since a request without a Header has nothing to rebuild it from
    // on a retry.
    item.Loader = _http->Send({_config->DynamicURL + "/" + item.Method, item.PostData});
    item.LoadingBeginTimestamp = Time::Real();
}

void RequestQueue::ReadReply(RequestQueueItem& item) {
    DataCollection body;
    Response response;
    try {
        body = MessagePack::Deserialize<DataCollection>(item.Loader->Body);
        response = MessagePack::Deserialize<Response>(body.Response);
    } catch (const std::exception& error) {
        return ProcessRequestFail(
            item, fmt::format("Can't process request - broken data: {} Attemp: {}", error.what(), item.FailureCount),
            Severity::Critical);
    }
    // The one response code that leads to a retry; the others finish the request.
    if (response.ResponseCode == ResponseCode::BAD_SIGNATURE) {
        return ProcessRequestFail(item,
                                  fmt::format("Can't process request - bad signature. Attemp: {}", item.FailureCount),
                                  Severity::Critical);
    }

    item.Finished = true;
    item.Loader.reset();
    // Definitions are taken even from a refused reply, and before _isFirstRequest is cleared,
    // since TakeDefinitions applies them at once only for the first reply. The dereference relies
    // on IsDefsNewer being false when the reply has none.
    if (_definitionsUpdater.IsDefsNewer(response.DefsData)) TakeDefinitions(*response.DefsData);
    _isFirstRequest = false;
    if (response.ResponseCode == ResponseCode::OK) {
        Complete(item, response, body);
    } else {
        Reject(response);
    }
}

void RequestQueue::ProcessRequestFail(RequestQueueItem& item, const std::string& message, Severity severity) {
    Log::Write(severity == Severity::Critical ? LogLevel::Error : LogLevel::Info, message);
    item.NextAttemptTimestamp = Time::Real() + kRetryDelay;
    item.Loader.reset();
    // The messages print the count before it grows, so the first failure says 0. The first two
    // failures return here; the third makes the count 3 and raises an event, as does each later
    // one.
    if (++item.FailureCount < MaxAttempsToWarning) return;

    // Timeouts and transfer errors are Passing. A wrong HTTP status, broken data or a bad
    // signature is Critical and raises OnConnectionProblem even with EnableOfflineSharedLogic on.
    const bool canPlayOn = _config->EnableOfflineSharedLogic && severity == Severity::Passing;
    (canPlayOn ? OnConnectionWarning : OnConnectionProblem).Raise(std::runtime_error(message));
}

// Pages that cannot be stored or applied must not cost the reply that brought them.
void RequestQueue::TakeDefinitions(const DefsData& definitions) {
    try {
        _definitionsUpdater.SaveDefinitions(definitions);
        if (_isFirstRequest) {
            _definitionsUpdater.TryUpdateDefinitions();
        } else {
            OnDefUpdate.Raise(definitions);
        }
    } catch (const std::exception& exception) {
        Log::Exception(exception, "Definitions from the server");
    }
}

void RequestQueue::TakeIdentity(const Response& response) {
    SessionId = response.SessionId;
    // An id of the wrong length becomes the empty Guid and so leaves the stored one alone, as a
    // ShortId below 1 does. SessionId, by contrast, is replaced by each OK reply.
    const Guid playerId = response.PlayerId.size() == Guid::kSize ? Guid::FromBytes(response.PlayerId) : Guid();
    if (!playerId.IsEmpty() && !DisableWritePlayerIdFromResponse) SetPlayerId(playerId);
    if (response.ShortId >= 1) {
        _storage->SetString(PlayerShortIdKey, std::to_string(response.ShortId));
        Log::Info("SHORT ID: {}", response.ShortId);
    }
}

void RequestQueue::Complete(const RequestQueueItem& item, const Response& response, const DataCollection& body) {
    TakeIdentity(response);
    // One try covers both calls, so an exception that leaves Raise also skips the sender's own
    // callback. The request is finished by then and is not sent again.
    try {
        OnComplete.Raise(response, body);
        if (item.OnComplete) item.OnComplete(response, body);
    } catch (const std::exception& exception) {
        Log::Error("Error in processing request '{0}' - exception in OnComplete(...) event, check subscribers code {1}",
                   item.Method, exception.what());
    }
}

// The sender's own callback is not called for a refused request; the refusal is announced through
// OnFailed.
void RequestQueue::Reject(const Response& response) {
    std::string message = "Can't process request: wrong request serial number";
    if (response.ResponseCode == ResponseCode::WRONG_REQUEST_SERIAL_NUMBER) {
        Log::Write(LogLevel::Error, message);
    } else {
        message = "Can't process request - bad server response code: " + EnumName(response.ResponseCode) + " " +
                  response.ServerStackTrace;
        // DebugInfo is added to this log line only; the exception raised below carries the shorter
        // message.
        Log::Write(LogLevel::Error, message + response.DebugInfo);
    }
    OnFailed.Raise(response, ResponseException(response.ResponseCode, message));
}

}  // namespace ironwake
