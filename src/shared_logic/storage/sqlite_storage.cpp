#include "shared_logic/storage/sqlite_storage.h"

#include <fmt/core.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/files.h"
#include "base/log.h"
#include "shared_logic/host/remote_log.h"
#include "shared_logic/signing/crc32.h"
#include "shared_logic/signing/message_coder.h"

namespace ironwake {
namespace {

constexpr std::string_view kTag = "Storage";

constexpr std::string_view kSetUp[] = {
    // With a write-ahead log a save needs no wait for the disk, and even a power cut cannot damage the file.
    "pragma journal_mode = wal",
    "pragma synchronous = normal",
    "create table if not exists Command (SerialNumber integer primary key not null, SerializedCommandData blob, "
    "SharedLogicCrc bigint, DefinitionsVersion bigint, Hash integer, Timestamp bigint)",
    "create unique index if not exists Command_SerialNumber on Command (SerialNumber)",
    "create table if not exists UserProfile (Id integer primary key not null, Data blob)",
    "create table if not exists StringPair (Key varchar primary key not null, Value varchar)",
    "create unique index if not exists StringPair_Key on StringPair (Key)",
};

void Report(std::string_view tag, std::string_view prefix, const StorageError& error) {
    RemoteLog::LogException(tag, fmt::format("{}{}", prefix, error.what()));
}

// Runs an operation whose failure the caller must hear of.
auto Reporting(std::string_view tag, std::string_view prefix, auto operation) {
    try {
        return operation();
    } catch (const StorageError& error) {
        Report(tag, prefix, error);
        throw;
    }
}

uintmax_t SizeOrZero(const std::string& path) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

// As the file's header states it; SQLite's own default where that is missing or makes no sense.
uintmax_t PageBytes(const std::string& path) {
    constexpr std::streamoff kPageSizeOffset = 16;
    std::ifstream file(path, std::ios::binary);
    const int high = file.seekg(kPageSizeOffset).get();
    const int stated = high * 256 + file.get();
    return stated >= 512 && std::has_single_bit(static_cast<unsigned>(stated)) ? stated : 4096;
}

// SQLite notices whole pages that are missing. But it pads a part of one with zeros, and takes an emptied file for
// a new one: it would delete its write-ahead log, which may hold the latest state, and start a new game over it.
// The set-up writes the first page as soon as the file is made, so an empty file is a save that was lost, perhaps
// with a backup waiting to be put back. Returns the path.
const std::string& RequireNotCutShort(const std::string& path) {
    const uintmax_t size = SizeOrZero(path);
    const bool hasLog = SizeOrZero(path + "-wal") > 0;
    if (size == 0 && std::filesystem::exists(path)) {
        throw StorageError("the file is empty, as if cut short while it was written or by a fault of the disk");
    }
    // A disk that filled up may leave a part of a page, which the log then makes good.
    if (hasLog ? size == 1 : size % PageBytes(path) != 0) {
        throw StorageError("file is not a database, or has been cut short");
    }
    return path;
}

}  // namespace

SqliteStorage::SqliteStorage(const std::string& path) try : _path(path), _connection(RequireNotCutShort(path)) {
    for (std::string_view statement : kSetUp) _connection.Query(statement).Run();
} catch (const StorageError& error) {
    throw StorageError(fmt::format("Cannot open the save {}: {}", path, error.what()));
}

void SqliteStorage::BeginTransaction() {
    if (_connection.IsInTransaction()) throw std::logic_error("A transaction is open already");
    Reporting("SQLiteStorage.BeginTransaction", "", [&] { _connection.Query("begin transaction").Run(); });
}

void SqliteStorage::Commit() {
    if (!_connection.IsInTransaction()) return;
    Reporting("SQLiteStorage.Commit", "", [&] { _connection.Query("commit").Run(); });
}

void SqliteStorage::Rollback() {
    if (_connection.IsInTransaction()) _connection.Query("rollback").Run();
}

void SqliteStorage::AddCommand(const StoredCommand& cmd) {
    Reporting(kTag, "AddCommand: ", [&] {
        _connection.Query("insert into Command values (?, ?, ?, ?, ?, ?)")
            .With(cmd.SerialNumber, cmd.SerializedCommandData, cmd.SharedLogicCrc, cmd.DefinitionsVersion, cmd.Hash,
                  cmd.Timestamp)
            .Run();
    });
}

std::vector<StoredCommand> SqliteStorage::GetCommands(int32_t serialFrom, int32_t serialTo) {
    SqliteQuery rows =
        _connection.Query("select * from Command where SerialNumber between ? and ? order by SerialNumber");
    rows.With(serialFrom, serialTo);

    std::vector<StoredCommand> commands;
    while (rows.Step()) {
        commands.push_back({
            .SerialNumber = static_cast<int32_t>(rows.Integer(0)),
            .SerializedCommandData = rows.Blob(1),
            .SharedLogicCrc = static_cast<uint32_t>(rows.Integer(2)),
            .DefinitionsVersion = static_cast<uint32_t>(rows.Integer(3)),
            .Hash = rows.IsNull(4) ? std::nullopt : std::optional(static_cast<int32_t>(rows.Integer(4))),
            .Timestamp = rows.Integer(5),
        });
    }
    return commands;
}

int32_t SqliteStorage::RemoveCommandsRange(int32_t serialFrom, int32_t serialTo) {
    if (serialFrom == 0 && serialTo == 0) return 0;
    try {
        return _connection.Query("delete from Command where SerialNumber between ? and ?")
            .With(serialFrom, serialTo)
            .Run();
    } catch (const StorageError& error) {
        Report(kTag, "RemoveCommand: ", error);
        return 0;
    }
}

int32_t SqliteStorage::Select(std::string_view sql) {
    SqliteQuery query = _connection.Query(sql);
    return query.Step() ? static_cast<int32_t>(query.Integer(0)) : 0;
}

std::optional<Bytes> SqliteStorage::ReadSignedState() {
    return Reporting(kTag, "UserProfile.set", [&]() -> std::optional<Bytes> {
        SqliteQuery row = _connection.Query("select Data from UserProfile where Id = 1");
        if (!row.Step() || row.IsNull(0)) return std::nullopt;
        return row.Blob(0);
    });
}

std::optional<Bytes> SqliteStorage::UserProfile() {
    const std::optional<Bytes> signedState = ReadSignedState();
    if (!signedState) return std::nullopt;
    if (MessageCoder::CheckSignature(*signedState)) return MessageCoder::GetData(*signedState);

    KeepRejectedState(*signedState);
    return std::nullopt;
}

void SqliteStorage::KeepRejectedState(ByteSpan signedState) const {
    // Named by its contents, so that a second rejected state does not replace the first.
    const std::string copy = fmt::format("{}.{:08x}.rejected", _path, Crc32::Compute(signedState));
    try {
        WriteFileAtomically(copy, ToText(signedState));
    } catch (const std::system_error& error) {
        throw StorageError(error.what());
    }
    Log::Warning("The saved game has a wrong signature and is not loaded. A copy of it is kept as {}", copy);
}

void SqliteStorage::SetUserProfile(ByteSpan state) {
    if (state.empty()) return;
    Reporting(kTag, "UserProfile.set", [&] {
        _connection.Query("insert or replace into UserProfile values (1, ?)")
            .With(MessageCoder::AddSignature(state))
            .Run();
    });
}

bool SqliteStorage::IsUserProfileCorrupted() {
    try {
        const std::optional<Bytes> signedState = ReadSignedState();
        return !signedState || !MessageCoder::CheckSignature(*signedState);
    } catch (const StorageError&) {
        return true;
    }
}

void SqliteStorage::SetString(std::string_view key, std::string_view val) {
    if (GetString(key, "") == val) return;
    try {
        _connection.Query("insert or replace into StringPair values (?, ?)")
            .With(key, MessageCoder::SignString(val))
            .Run();
    } catch (const StorageError& error) {
        Report(kTag, "SetString", error);
    }
}

std::string SqliteStorage::GetString(std::string_view key, std::string_view defaultValue) {
    return FindString(key).value_or(std::string(defaultValue));
}

std::optional<std::string> SqliteStorage::FindString(std::string_view key) {
    try {
        SqliteQuery row = _connection.Query("select Value from StringPair where Key = ?");
        std::string text;
        if (row.With(key).Step() && MessageCoder::CheckStringSignature(ToText(row.Blob(0)), text)) return text;
    } catch (const StorageError& error) {
        Report(kTag, "GetString", error);
    }
    return std::nullopt;
}

}  // namespace ironwake
