#include "server/profiles/player_profile_client.h"

#include "serialization/message_pack.h"

namespace ironwake {

namespace {

constexpr int32_t kGetCall = 1;
constexpr int32_t kPutCall = 2;

}  // namespace

void PlayerProfileClient::Get(Guid playerId, std::function<void(bool, const ProfileDTO&)> callback) {
    Get(std::span(&playerId, 1), [callback](bool, const Profiles& profiles) {
        callback(!profiles.empty(), profiles.empty() ? ProfileDTO() : profiles.front());
    });
}

void PlayerProfileClient::Get(std::span<const Guid> playerIds, std::function<void(bool, const Profiles&)> callback) {
    Bytes ids;
    for (const Guid& id : playerIds) std::ranges::copy(id.ToBytes(), std::back_inserter(ids));

    const auto deliver = [this, callback](const Response&, const DataCollection& body) {
        const auto profiles = MessagePack::Deserialize<NilableList<ProfileDTO>>(body.Data);
        callback(true, profiles);
        OnProfilesUpdated.Raise(profiles);
    };
    SendMessage("PlayerProfile_Get", {kGetCall, MessagePack::Serialize(ids)}, deliver, playerIds.size() > 1);
}

void PlayerProfileClient::Put(const Profiles& profiles, std::function<void(bool)> callback) {
    const auto confirm = [callback](const Response&, const DataCollection&) { callback(true); };
    SendMessage("PlayerProfile_Put", {kPutCall, MessagePack::Serialize(profiles)}, confirm, true);
}

void PlayerProfileClient::SendMessage(std::string method, TypedApiCall apiCall, IRequestChannel::Completion callback,
                                      bool async) {
    _requestQueue->SendRequest(std::move(method), {.PlayerProfile = std::move(apiCall)}, std::move(callback), kNil,
                               kNil, async);
}

}  // namespace ironwake
