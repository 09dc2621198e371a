#pragma once

#include <memory>

#include "base/bytes.h"
#include "serialization/layouts/user_profile.h"

namespace ironwake {

class Definitions;
class IStorage;
class SharedLogicCore;

// Start-up without a server. A save that cannot be read or decoded throws a StorageError that can be shown to the
// player: a new game would soon overwrite it.

// The saved state, or a new player's, with the empty id, when the storage holds none that it trusts.
UserProfile LoadSavedState(IStorage& storage);

// The rules over the bytes of a state that was saved, or made for a new player.
std::shared_ptr<SharedLogicCore> MakeLocalCore(ByteSpan state, const Definitions& defs);

}  // namespace ironwake
