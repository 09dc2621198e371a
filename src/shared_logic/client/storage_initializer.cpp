/*
 * Sets the signing key and settles which IStorage the global container holds. TryInitStorage may
 * be called repeatedly: it sets the key each time, but registers the database only when no storage
 * is registered, so another kind has to be registered before the first call. RequireStorage builds
 * on it and forces the storage open.
 */
#include "shared_logic/client/storage_initializer.h"

#include "engine/platform/application.h"
#include "foundation/config/config.h"
#include "foundation/core/di/container.h"
#include "shared_logic/client/engine_prefs.h"
#include "shared_logic/host/log.h"
#include "shared_logic/signing/message_coder.h"
#include "shared_logic/storage/file_storage.h"
#include "shared_logic/storage/sqlite_storage.h"

namespace ironwake::StorageInitializer {
namespace {

std::shared_ptr<IStorage> OpenDatabase() {
    return std::make_shared<SqliteStorage>(App().DataFolder() + "/database.sqlite");
}

}  // namespace

void TryInitStorage() {
    const Config* config = LazyDependency<Config>().Get();
    // Without a registered Config, the key is the one that a default Config carries.
    MessageCoder::SetKey(config ? config->SigningKey : Config().SigningKey);

    Container& container = ContainerHolder::Container();
    // Passes the function itself, not its result, so no database is opened on this line.
    if (!container.IsRegistred<IStorage>()) container.RegisterCustomSingleton<IStorage>(OpenDatabase);
}

IStorage& RequireStorage() {
    TryInitStorage();
    Container& container = ContainerHolder::Container();
    // The container keeps a provider's error to itself, so a second attempt is what brings it out.
    if (!container.Resolve<IStorage>()) container.RegisterInstance(OpenDatabase());
    return container.Require<IStorage>();
}

std::shared_ptr<IStorage> MakeDefaultStorage() {
    Container& container = ContainerHolder::Container();
    // Both are registered before the FileStorage is made, because it works through them.
    container.RegisterSingleton<ILog, EngineLog>();
    container.RegisterSingleton<IPrefs, EnginePrefs>();
    return std::make_shared<FileStorage>(App().DataFolder());
}

}  // namespace ironwake::StorageInitializer
