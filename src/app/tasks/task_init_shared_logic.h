#pragma once

#include <functional>
#include <memory>

#include "foundation/core/di/injected.h"
#include "foundation/core/tasks/task_queue.h"

namespace ironwake {

class Config;
class Definitions;
class RequestQueue;
class SharedLogicCore;
struct DataCollection;

// Fetches the player's state, from the save or from the server, and builds the rules over it. It fails on a state
// that cannot be read, rather than begin a new game that would soon overwrite it.
class TaskInitSharedLogic final : public Task {
public:
    void Run() override { CreateInitRequest(); }

private:
    void CreateInitRequest();
    void SendInitRequest();
    std::shared_ptr<SharedLogicCore> LoadServerState(const DataCollection& reply) const;
    void FinishWith(const std::function<std::shared_ptr<SharedLogicCore>()>& load);

    bool _isRequested = false;

    Injected<Config> _config;
    Injected<Definitions> _defs;
    Injected<RequestQueue> _requestQueue;
};

}  // namespace ironwake
