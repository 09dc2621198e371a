#pragma once

#include <memory>

#include "foundation/core/di/injected.h"
#include "foundation/core/tasks/task_queue.h"
#include "serialization/layouts/user_profile.h"

namespace ironwake {

class Config;
class Definitions;
class RequestQueue;
class SharedLogicCore;
struct DataCollection;
struct Response;

// Fetches the player's state, from the save or from the server, and builds the rules over it. It fails on a state
// that cannot be read, rather than begin a new game that would soon overwrite it.
class TaskInitSharedLogic final : public Task {
public:
    void Run() override { CreateInitRequest(); }

private:
    void CreateInitRequest();
    UserProfile LoadLocalState() const;
    void SendInitRequest();
    // Where each way to the state ends. A state from the save comes without a response.
    void OnUserStateLoaded(const Response* response, const DataCollection& dataCollection);
    std::shared_ptr<SharedLogicCore> LoadServerState(const DataCollection& reply) const;

    bool _isRequested = false;

    Injected<Config> _config;
    Injected<Definitions> _defs;
    Injected<RequestQueue> _requestQueue;
};

}  // namespace ironwake
