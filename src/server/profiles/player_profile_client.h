#pragma once

#include <functional>
#include <span>

#include "foundation/core/di/injected.h"
#include "serialization/layouts/player_profile.h"
#include "shared_logic/host/request_channel.h"

namespace ironwake {

// Where public profiles are kept. A call that fails may never call back.
class IProfileStorageCallback {
public:
    using Profiles = std::vector<ProfileDTO>;

    virtual ~IProfileStorageCallback() = default;

    // Reports failure for a player who has no profile.
    virtual void Get(Guid playerId, std::function<void(bool, const ProfileDTO&)> callback) = 0;
    virtual void Get(std::span<const Guid> playerIds, std::function<void(bool, const Profiles&)> callback) = 0;
    virtual void Put(const Profiles& profiles, std::function<void(bool)> callback) = 0;
};

// Reads and writes public profiles on the game server. It must outlive its calls.
class PlayerProfileClient final : public IProfileStorageCallback {
public:
    Event<Profiles> OnProfilesUpdated;

    void Get(Guid playerId, std::function<void(bool, const ProfileDTO&)> callback) override;
    void Get(std::span<const Guid> playerIds, std::function<void(bool, const Profiles&)> callback) override;
    void Put(const Profiles& profiles, std::function<void(bool)> callback) override;

private:
    void SendMessage(std::string method, TypedApiCall apiCall, IRequestChannel::Completion callback, bool async);

    Injected<IRequestChannel> _requestQueue;
};

}  // namespace ironwake
