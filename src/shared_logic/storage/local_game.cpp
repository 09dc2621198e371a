#include "shared_logic/storage/local_game.h"

#include <fmt/core.h>

#include "shared_logic/core/default_state_factory.h"
#include "shared_logic/core/shared_logic_core.h"
#include "shared_logic/storage/storage.h"

namespace ironwake {

std::shared_ptr<SharedLogicCore> LoadLocalGame(IStorage& storage, const Definitions& defs) {
    try {
        if (const std::optional<Bytes> saved = storage.UserProfile()) {
            return std::make_shared<SharedLogicCore>(Serializer::Deserialize<UserProfile>(*saved), defs);
        }
    } catch (const std::exception& error) {
        throw StorageError(
            fmt::format("The saved game cannot be loaded, and has been left as it is. {}", error.what()));
    }
    return std::make_shared<SharedLogicCore>(DefaultStateFactory().MakeDefaultState(Guid()), defs);
}

}  // namespace ironwake
