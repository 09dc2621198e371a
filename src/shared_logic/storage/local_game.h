#pragma once

#include <memory>

namespace ironwake {

class Definitions;
class IStorage;
class SharedLogicCore;

// The rules over the saved game, or over a new player's state when nothing is saved. A save that cannot be read or
// decoded throws a StorageError that can be shown to the player: a new game would soon overwrite it.
std::shared_ptr<SharedLogicCore> LoadLocalGame(IStorage& storage, const Definitions& defs);

}  // namespace ironwake
