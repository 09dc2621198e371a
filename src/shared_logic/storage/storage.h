#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace ironwake {

// The save could not be read or written. What was stored before is still there.
class StorageError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A command as it waits in the log for the server to confirm it.
struct StoredCommand {
    int32_t SerialNumber = 0;
    Bytes SerializedCommandData;
    uint32_t SharedLogicCrc = 0;
    uint32_t DefinitionsVersion = 0;
    // Of the state after this command. Only the last command of each write has one.
    std::optional<int32_t> Hash;
    int64_t Timestamp = 0;

    bool operator==(const StoredCommand&) const = default;
};

// What the game keeps between runs: the player state, the commands that the server has yet to confirm, and a few
// texts. Reading or writing the state, adding a command and committing all throw StorageError when they fail.
class IStorage {
public:
    virtual ~IStorage() = default;

    // One transaction at a time. Without one, Commit and Rollback do nothing.
    virtual void BeginTransaction() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;

    // Both ends of a range belong to it. The serials of an empty log are 0.
    virtual void AddCommand(const StoredCommand& cmd) = 0;
    virtual std::vector<StoredCommand> GetCommands(int32_t serialFrom, int32_t serialTo) = 0;
    virtual bool IsHaveAnyCommands() = 0;
    virtual int32_t FirstCommandSerial() = 0;
    virtual int32_t LastCommandSerial() = 0;
    // Returns how many were removed.
    virtual int32_t RemoveCommandsRange(int32_t serialFrom, int32_t serialTo) = 0;

    // The serialized state, or nothing when there is none or it has been tampered with.
    virtual std::optional<Bytes> UserProfile() = 0;
    // No bytes at all are no state, and are ignored.
    virtual void SetUserProfile(ByteSpan state) = 0;
    virtual bool IsStorageEmpty() = 0;
    virtual bool IsUserProfileCorrupted() = 0;

    virtual void SetString(std::string_view key, std::string_view val) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    virtual bool IsStringCorrupted(std::string_view key) = 0;
};

}  // namespace ironwake
