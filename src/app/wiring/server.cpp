/*
 * Registers the link to the server. The request queue also answers for the channel and the
 * player's id, so all three names must lead to one queue.
 */
#include "app/wiring/wiring.h"
#include "base/version.h"
#include "server/link/network_state.h"
#include "server/link/request_queue.h"
#include "server/link/shared_time.h"
#include "server/log/server_log.h"

namespace ironwake::Wiring {

void RegisterServerLink(Container& container) {
    container.RegisterSingleton<RequestQueue>();
    container.RegisterAlias<IRequestChannel, RequestQueue>();
    container.RegisterAlias<IPlayerIdProvider, RequestQueue>();
    RegisterSceneService<SharedTime, ITimeProvider>(container);
    RegisterSceneService<NetworkState>(container);
    RegisterSceneService<ServerLog, IRemoteLog>(container);
    // Setting the name takes an instance, so the log is made here, during registration.
    container.Require<ServerLog>().GameName = kGameName;
}

void StartServerLink(Container& container) {
    container.Require<SharedTime>();
    container.Require<NetworkState>();
}

}  // namespace ironwake::Wiring
