#include "app/tasks/task_init_shared_logic.h"

#include "app/wiring/wiring.h"
#include "base/log.h"
#include "foundation/config/config.h"
#include "server/link/request_queue.h"
#include "shared_logic/client/command_processor.h"
#include "shared_logic/client/storage_initializer.h"
#include "shared_logic/core/shared_logic_core.h"
#include "shared_logic/storage/local_game.h"

namespace ironwake {

void TaskInitSharedLogic::CreateInitRequest() {
    if (std::exchange(_isRequested, true)) return;
    try {
        // Also with a server: the save holds the player's id.
        StorageInitializer::RequireStorage();
        Log::Info("Player ID: {}", _requestQueue->PlayerId().ToString());
        Log::Info("Device ID: {}", _requestQueue->DeviceId());
    } catch (const std::exception& failure) {
        return Fail(failure);
    }

    // The clock must hear the very first reply, or start-up's commands and the welcome back go by the device's time.
    Wiring::StartServerLink(ContainerHolder::Container());
    if (_config->UseLocalState) {
        FinishWith([this] { return LoadLocalGame(StorageInitializer::RequireStorage(), *_defs); });
    } else {
        SendInitRequest();
    }
}

void TaskInitSharedLogic::SendInitRequest() {
    Request request;
    request.InitRequest.emplace();
    const auto onUserStateLoaded = [this](const Response&, const DataCollection& reply) {
        FinishWith([&] { return LoadServerState(reply); });
    };
    _requestQueue->SendRequest("InitRequest", std::move(request), onUserStateLoaded);
}

std::shared_ptr<SharedLogicCore> TaskInitSharedLogic::LoadServerState(const DataCollection& reply) const {
    auto core = std::make_shared<SharedLogicCore>(Serializer::Deserialize<UserProfile>(reply.Data), *_defs);
    // What was played while the server was away is in the log only, and new commands must be numbered after it.
    if (_config->EnableOfflineSharedLogic) CommandProcessor::ApplyCommandsFromLogToState(*core);
    return core;
}

void TaskInitSharedLogic::FinishWith(const std::function<std::shared_ptr<SharedLogicCore>()>& load) {
    try {
        const std::shared_ptr<SharedLogicCore> core = load();
        Container& container = ContainerHolder::Container();
        container.RegisterInstance<ISharedLogic>(core);
    } catch (const std::exception& failure) {
        return Fail(failure);
    }
    Complete();
}

}  // namespace ironwake
