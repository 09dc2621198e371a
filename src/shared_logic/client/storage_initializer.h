#pragma once

#include <memory>

namespace ironwake {

class IStorage;

// Gives the global container the game's save.
namespace StorageInitializer {

// Takes the signing key from the Config, and registers the database in the data folder unless some storage is
// registered already. The file is opened on first use.
void TryInitStorage();

// The same, for start-up: opens the storage now, and throws a StorageError that says why when it cannot.
IStorage& RequireStorage();

// The other kind of storage, over the data folder, for a deployment to register first. It registers the console and
// remote log as the ILog, and the application's preferences as the IPrefs, through which that storage works.
std::shared_ptr<IStorage> MakeDefaultStorage();

}  // namespace StorageInitializer

}  // namespace ironwake
