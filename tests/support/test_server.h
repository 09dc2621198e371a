/*
 * Runs an HTTP exchange whole inside Send while the game sees only an unfinished transfer. Send
 * forwards the request through the real client; a thread of the HTTP server parks it in _job and
 * waits, and Send's own loop takes it and works out the answer. The finished transfer then waits
 * in _underway until Deliver copies it to the game's handle. Progress lives in State as serialized
 * bytes: cores are built from it afresh, and only a batch that replays with the right hash
 * replaces it.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/platform/application.h"
#include "engine/platform/http_client.h"
#include "engine/scene/time.h"
#include "foundation/config/config.h"
#include "foundation/core/di/container.h"
#include "serialization/layouts/commands.h"
#include "serialization/layouts/envelopes.h"
#include "serialization/message_pack.h"
#include "shared_logic/core/default_state_factory.h"
#include "shared_logic/core/shared_logic_core.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/signing/message_coder.h"

namespace ironwake {

// A game server and log server on loopback, for one player. It checks signatures, replays each batch on a core of
// its own, and fails on request. Everything goes over real HTTP, but in step with the game's frames: the answer is
// worked out on the main thread, as the rules require, and reaches the game a fixed number of frames later.
class TestServer final : public IHttpClient {
public:
    // DropRequest loses the request before it is served, DropReply only after State may have moved
    // on. Silence sends nothing and leaves the game's transfer unfinished for good.
    enum class Fault { None, Status500, Garbage, DropRequest, DropReply, BadSignature, Silence };

    struct Call {
        std::string Method;
        Request Header;
        double Time = 0;
    };

    const Guid PlayerId = Guid::Parse("0a1b2c3d-0000-4000-8000-123456789abc");
    static constexpr int64_t kSessionId = 987654321;

    Definitions Defs = Definitions::LoadBuiltIn();
    Bytes State = MessagePack::Serialize(DefaultStateFactory().MakeDefaultState(PlayerId));
    // Added to the present time in each served response, so a positive span puts the server's
    // clock ahead of the game's.
    TimeSpan ClockAhead;

    // Asked for every request, with its method. The last word on each reply is Amend's.
    std::function<Fault(const std::string&)> NextFault = [](const std::string&) { return Fault::None; };
    // Runs after Serve and before the response is packed into the reply, so changes to either
    // reach the game. Left out for log uploads and failed signatures.
    std::function<void(const std::string&, Response&, DataCollection&)> Amend;

    // The calls that were served, and the bodies that the log server took.
    std::vector<Call> Calls;
    std::vector<std::string> LogUploads;
    // The peak length of _underway. Silent requests are not counted, as Send returns before it
    // queues them.
    int MostInFlight = 0;

    TestServer() {
        _http.Post(".*",
                   [this](const httplib::Request& request, httplib::Response& reply) { Receive(request, reply); });
        // One request per connection, so that no idle connection holds on to a worker thread.
        _http.set_keep_alive_max_count(1);
        _http.set_tcp_nodelay(true);
        // The port is bound before the listener starts, so the address is known as soon as the
        // constructor returns.
        _address = "http://127.0.0.1:" + std::to_string(_http.bind_to_any_port("127.0.0.1"));
        _listener = std::jthread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) std::this_thread::yield();
    }

    // Makes listen_after_bind return; without it the join in _listener's destructor would wait
    // forever.
    ~TestServer() override { _http.stop(); }

    // Points a game that is about to start at this server.
    void Connect(Container& container) {
        Config& config = container.Require<Config>();
        config.UseLocalState = false;
        config.DynamicURL = _address;
        config.LogServer = _address + "/";
        container.RegisterInstance<IHttpClient>(*this);
        // Transfers meant for an earlier game must not reach the new one.
        _underway.clear();
        App().OnInput.Add([this] { Deliver(); });
    }

    // Uses up one fault per request, log uploads included, then answers normally: after
    // {Status500, DropReply} the third request succeeds. Replaces any earlier NextFault.
    void FailNext(std::deque<Fault> faults) {
        NextFault = [faults](const std::string&) mutable {
            if (faults.empty()) return Fault::None;
            const Fault fault = faults.front();
            faults.pop_front();
            return fault;
        };
    }

    int32_t StateHash() const { return Core().GetStateControlHash(); }
    int32_t LastSerial() const { return Core().CommandSerialNumber(); }
    // Counts what Serve recorded: a call whose reply was dropped is in, a dropped request or a bad
    // signature is not.
    int CountCalls(std::string_view method) const { return std::ranges::count(Calls, method, &Call::Method); }

    std::shared_ptr<const HttpTransfer> Send(HttpRequest request) override {
        const auto seen = std::make_shared<HttpTransfer>();
        // Cuts off the address and the slash after it, so the URL must begin with both.
        const Fault fault = NextFault(request.Url.substr(_address.size() + 1));
        if (fault == Fault::Silence) return seen;

        const std::shared_ptr<const HttpTransfer> real = Global<HttpClient>().Send(std::move(request));
        // The HTTP thread is blocked until its job is answered, so this loop must both poll the
        // client and answer; doing only one would hang.
        for (; !real->IsDone; std::this_thread::yield()) {
            Global<HttpClient>().Poll();
            if (const std::optional<Job> job = TakeJob()) job->Reply->set_value(Answer(*job, fault));
        }
        // Sent in frame 10, an answer is due in frame 12. As the delay is constant, the queue
        // stays sorted by DueFrame.
        _underway.push_back({seen, real, Time::Frame() + kLatencyFrames});
        MostInFlight = std::max(MostInFlight, static_cast<int>(_underway.size()));
        return seen;
    }

private:
    static constexpr int kLatencyFrames = 2;
    // Not a real HTTP status; it tells Receive to break the connection off.
    static constexpr int kDropped = 0;

    struct Reply {
        int Status = 200;
        std::string Body;
    };

    struct Job {
        std::string Method;
        std::string Body;
        // Shared by the waiting HTTP thread and the main thread. The type is qualified because the
        // member takes its name.
        std::shared_ptr<std::promise<TestServer::Reply>> Reply;
    };

    struct Underway {
        std::shared_ptr<HttpTransfer> Seen;
        std::shared_ptr<const HttpTransfer> Real;
        int64_t DueFrame;
    };

    // On a thread of the HTTP server.
    void Receive(const httplib::Request& request, httplib::Response& response) {
        const auto promise = std::make_shared<std::promise<Reply>>();
        std::future<Reply> answer = promise->get_future();
        {
            const std::scoped_lock lock(_lock);
            // One slot is enough, since Send finishes one exchange before it begins the next.
            _job = {request.path.substr(1), request.body, promise};
        }
        // The lock must be free by now: TakeJob needs it to fetch the job that this wait depends
        // on.
        const Reply reply = answer.get();
        if (reply.Status == kDropped) {
            // Announces one byte and then fails to provide it, so the client gets a broken
            // transfer instead of a reply.
            response.set_content_provider(1, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
        } else {
            response.status = reply.Status;
            response.set_content(reply.Body, "application/octet-stream");
        }
    }

    // Empties the slot as it reads it, so no promise is fulfilled twice.
    std::optional<Job> TakeJob() {
        const std::scoped_lock lock(_lock);
        return std::exchange(_job, std::nullopt);
    }

    // Looks only at the front, which is always the next one due.
    void Deliver() {
        for (; !_underway.empty() && _underway.front().DueFrame <= Time::Frame(); _underway.pop_front()) {
            *_underway.front().Seen = *_underway.front().Real;
        }
    }

    // The order of the checks decides what a fault leaves behind: the first three return before
    // Calls, LogUploads or State can change. Log uploads carry no signature check and ignore the
    // remaining faults.
    Reply Answer(const Job& job, Fault fault) {
        if (fault == Fault::Status500) return {500};
        if (fault == Fault::Garbage) return {200, "<html>\xdd\xff\xff\xff\xff"};
        if (fault == Fault::DropRequest) return {kDropped};
        if (job.Method.ends_with(".ashx")) {
            LogUploads.push_back(job.Body);
            return {};
        }

        Response response{.ResponseCode = ResponseCode::BAD_SIGNATURE};
        DataCollection reply;
        if (const Bytes body = ToBytes(job.Body); fault != Fault::BadSignature && MessageCoder::CheckSignature(body)) {
            response = Serve(job.Method, MessagePack::Deserialize<DataCollection>(MessageCoder::GetData(body)), reply);
            if (Amend) Amend(job.Method, response, reply);
        }
        reply.Response = MessagePack::Serialize(response);
        return {fault == Fault::DropReply ? kDropped : 200, std::string(ToText(MessagePack::Serialize(reply)))};
    }

    Response Serve(const std::string& method, const DataCollection& request, DataCollection& reply) {
        const auto header = MessagePack::Deserialize<Request>(request.Request);
        Calls.push_back({method, header, Time::Real()});

        Response response{.ResponseCode = ResponseCode::OK,
                          .PlayerId = PlayerId.ToBytes(),
                          .Timestamp = (DateTime::UtcNow() + ClockAhead).Ticks,
                          .SessionId = kSessionId,
                          .Token = ToBytes("secret token"),
                          .ShortId = 42};
        // Taken before any batch in the same request is replayed.
        if (header.InitRequest) reply.Data = State;
        if (header.ProcessCommandsBatchRequest) {
            response.ResponseCode = Replay(MessagePack::Deserialize<CommandBatch>(request.Data),
                                           header.ProcessCommandsBatchRequest->hashCode);
            // A refused batch left State untouched, so the game gets the last accepted profile to
            // go on from.
            if (response.ResponseCode != ResponseCode::OK) response.ActualUserProfile = State;
        }
        return response;
    }

    // A batch whose reply was lost comes again, and its commands are then passed over.
    ResponseCode Replay(const CommandBatch& batch, int32_t hash) {
        SharedLogicCore core = Core();
        // The batch must hold at least one command. One that ends before the core's serial is
        // acknowledged without comparing hashes, as State has moved past it.
        if (batch.commandsList.back().SerialNumber < core.CommandSerialNumber()) return ResponseCode::OK;
        // With the core at 7, a batch may start at 8; one that starts at 9 leaves a gap.
        if (batch.commandsList.front().SerialNumber > core.CommandSerialNumber() + 1)
            return ResponseCode::LOST_COMMANDS;

        for (const Command& command : batch.commandsList) core.Execute(command);
        // The commands ran on a separate core, so returning here discards their effects.
        if (core.GetStateControlHash() != hash) return ResponseCode::HASH_CHECK_FAILED;
        State = core.SerializedState();
        return ResponseCode::OK;
    }

    // Changes to the returned core are lost unless they are written back to State, as Replay does.
    SharedLogicCore Core() const { return SharedLogicCore(MessagePack::Deserialize<UserProfile>(State), Defs); }

    httplib::Server _http;
    std::string _address;
    // Guards _job, the slot through which the two threads meet; Calls, State and _underway are
    // used on the main thread.
    std::mutex _lock;
    std::optional<Job> _job;
    std::deque<Underway> _underway;
    // Declared last so that it is destroyed, and its thread joined, while the server and the lock
    // still exist.
    std::jthread _listener;
};

}  // namespace ironwake
