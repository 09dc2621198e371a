#include "app/tasks/task_init_shared_logic.h"

#include "app/wiring/wiring.h"
#include "base/log.h"
#include "foundation/config/config.h"
#include "server/link/request_queue.h"
#include "shared_logic/client/command_processor.h"
#include "shared_logic/client/storage_initializer.h"
#include "shared_logic/core/default_state_factory.h"
#include "shared_logic/core/shared_logic_core.h"
#include "shared_logic/core/shared_logic_exception.h"
#include "shared_logic/storage/local_game.h"
#include "shared_logic/storage/storage.h"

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
    if (!_config->UseLocalState) return SendInitRequest();

    DataCollection stored;
    try {
        // A new player's id is empty, whatever the request queue holds.
        stored.Data = Serializer::Serialize(StorageInitializer::RequireStorage().IsStorageEmpty()
                                                ? DefaultStateFactory().MakeDefaultState(Guid())
                                                : LoadLocalState());
    } catch (const std::exception& failure) {
        return Fail(failure);
    }
    OnUserStateLoaded(nullptr, stored);
}

UserProfile TaskInitSharedLogic::LoadLocalState() const {
    return LoadSavedState(StorageInitializer::RequireStorage());
}

void TaskInitSharedLogic::SendInitRequest() {
    Request request;
    request.InitRequest.emplace();
    _requestQueue->SendRequest(
        "InitRequest", std::move(request),
        [this](const Response& response, const DataCollection& reply) { OnUserStateLoaded(&response, reply); });
}

void TaskInitSharedLogic::OnUserStateLoaded(const Response* response, const DataCollection& dataCollection) {
    try {
        const std::shared_ptr<SharedLogicCore> core =
            response ? LoadServerState(dataCollection) : MakeLocalCore(dataCollection.Data, *_defs);
        ContainerHolder::Container().RegisterInstance<ISharedLogic>(core);
    } catch (const std::exception& failure) {
        return Fail(failure);
    }
    Complete();
}

std::shared_ptr<SharedLogicCore> TaskInitSharedLogic::LoadServerState(const DataCollection& reply) const {
    const auto fromReply = [&] {
        return std::make_shared<SharedLogicCore>(Serializer::Deserialize<UserProfile>(reply.Data), *_defs);
    };
    std::shared_ptr<SharedLogicCore> core = fromReply();
    if (!_config->EnableOfflineSharedLogic) return core;

    // What was played while the server was away is in the log only, and new commands must be numbered after it.
    try {
        CommandProcessor::ApplyCommandsFromLogToState(*core);
    } catch (const SharedLogicException& gap) {
        if (gap.ExceptionType != SharedLogicExceptionType::LOST_COMMANDS) throw;
        // The server has lost commands that the log builds on, and would refuse the rest as it refuses a state out of
        // step. Its state holds, as it does then.
        Log::Warning("The command log does not follow the server's state, which holds: {}", gap.what());
        CommandProcessor::WipeCommandsLog();
        core = fromReply();
    }
    return core;
}

}  // namespace ironwake
