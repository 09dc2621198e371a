/*
 * Turns saved bytes into a state, or into a core that runs on it, and makes a default state when
 * the storage returns none.
 */
#include "shared_logic/storage/local_game.h"

#include <fmt/core.h>

#include "shared_logic/core/default_state_factory.h"
#include "shared_logic/core/shared_logic_core.h"
#include "shared_logic/storage/storage.h"

namespace ironwake {

namespace {

template <class Load>
auto ReportedAsSaveTrouble(const Load& load) {
    try {
        // The load runs inside the try, which is why callers pass a lambda and not a finished
        // result: reading, decoding and construction all fail as StorageError.
        return load();
    } catch (const std::exception& error) {
        throw StorageError(
            fmt::format("The saved game cannot be loaded, and has been left as it is. {}", error.what()));
    }
}

}  // namespace

UserProfile LoadSavedState(IStorage& storage) {
    return ReportedAsSaveTrouble([&] {
        const std::optional<Bytes> saved = storage.UserProfile();
        return saved ? Serializer::Deserialize<UserProfile>(*saved) : DefaultStateFactory().MakeDefaultState(Guid());
    });
}

std::shared_ptr<SharedLogicCore> MakeLocalCore(ByteSpan state, const Definitions& defs) {
    return ReportedAsSaveTrouble(
        [&] { return std::make_shared<SharedLogicCore>(Serializer::Deserialize<UserProfile>(state), defs); });
}

}  // namespace ironwake
