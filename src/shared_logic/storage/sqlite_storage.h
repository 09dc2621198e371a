#pragma once

#include "shared_logic/storage/sqlite_connection.h"
#include "shared_logic/storage/storage.h"

namespace ironwake {

// The game's save: one SQLite file, in which the state and the texts are signed. A crash at any moment leaves
// the last write that was completed. Failures are also sent to the remote log.
class SqliteStorage final : public IStorage {
public:
    // Throws StorageError when the file cannot be opened or is no database.
    explicit SqliteStorage(const std::string& path);

    void BeginTransaction() override;
    void Commit() override;
    void Rollback() override;

    void AddCommand(const StoredCommand& cmd) override;
    std::vector<StoredCommand> GetCommands(int32_t serialFrom, int32_t serialTo) override;
    bool IsHaveAnyCommands() override { return Select("select count(SerialNumber) from Command") > 0; }
    int32_t FirstCommandSerial() override { return Select("select min(SerialNumber) from Command"); }
    int32_t LastCommandSerial() override { return Select("select max(SerialNumber) from Command"); }
    int32_t RemoveCommandsRange(int32_t serialFrom, int32_t serialTo) override;

    // A state whose signature is wrong is copied to a file beside the database, since a new game will replace it.
    std::optional<Bytes> UserProfile() override;
    void SetUserProfile(ByteSpan state) override;
    bool IsStorageEmpty() override { return !UserProfile(); }
    bool IsUserProfileCorrupted() override;

    void SetString(std::string_view key, std::string_view val) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    bool IsStringCorrupted(std::string_view key) override { return !FindString(key); }

private:
    int32_t Select(std::string_view sql);
    std::optional<Bytes> ReadSignedState();
    void KeepRejectedState(ByteSpan signedState) const;
    std::optional<std::string> FindString(std::string_view key);

    std::string _path;
    SqliteConnection _connection;
};

}  // namespace ironwake
