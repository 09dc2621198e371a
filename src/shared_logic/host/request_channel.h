#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "base/event.h"
#include "serialization/layouts/envelopes.h"

namespace ironwake {

// What a sender can see of its request while the channel works on it.
struct QueuedRequest {
    virtual ~QueuedRequest() = default;

    // A reply has been decoded, whatever its code. A request that is being retried is not finished.
    bool Finished = false;
};

// The way to the game server. The request queue of the server link implements it.
class IRequestChannel {
public:
    using Completion = std::function<void(const Response&, const DataCollection&)>;

    virtual ~IRequestChannel() = default;

    // Raised for every decoded reply whose code is not OK.
    Event<Response, std::exception> OnFailed;

    // Null when the game plays without a server. Only an OK reply reaches onComplete.
    virtual std::shared_ptr<QueuedRequest> SendRequest(std::string method, Request header, Completion onComplete,
                                                       NilableBytes data, NilableBytes state, bool async) = 0;
    virtual void CancelRequest(const QueuedRequest& request) = 0;

    // After a fatal error the channel stays frozen until the game restarts.
    virtual bool IsFrozen() const = 0;
};

}  // namespace ironwake
