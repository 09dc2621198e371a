#pragma once

#include <cstddef>

#include "foundation/core/di/injected.h"
#include "shared_logic/storage/storage.h"

namespace ironwake {

class ILog;
class IPrefs;

// A save in plain files, which a deployment can register in place of the SQLite one. Nothing is signed: the log has a
// checksum in every record, and the state one in the IPrefs of the global container, where the texts live too. It
// reports through the ILog of the global container.
class FileStorage final : public IStorage {
public:
    // Records that start at or beyond this offset are not seen until those before them are removed.
    static constexpr size_t kMaxBytesPerRequest = 10240;
    static constexpr std::string_view kSaveCrcKey = "SaveCRC";

    explicit FileStorage(std::string savePath) : _savePath(std::move(savePath)) {}

    std::string DiskLogPath() const { return _savePath + "/commands.bin"; }
    std::string SavePath() const { return _savePath + "/saveRealtime.bin"; }
    std::string SavePathBak() const { return SavePath() + ".bak"; }
    std::string JsonSavePath() const { return _savePath + "/saveRealtime.json"; }

    // Writes take effect at once. All that Rollback can do is to take back the commands added since the beginning.
    void BeginTransaction() override;
    void Commit() override;
    void Rollback() override;

    void AddCommand(const StoredCommand& cmd) override;
    std::vector<StoredCommand> GetCommands(int32_t serialFrom, int32_t serialTo) override;
    bool IsHaveAnyCommands() override { return FileSize(DiskLogPath()) > 0; }
    int32_t FirstCommandSerial() override;
    int32_t LastCommandSerial() override;
    // Always removes from the first command on.
    int32_t RemoveCommandsRange(int32_t serialFrom, int32_t serialTo) override;

    std::optional<Bytes> UserProfile() override;
    void SetUserProfile(ByteSpan state) override;
    bool IsStorageEmpty() override;
    bool IsUserProfileCorrupted() override { return false; }

    void SetString(std::string_view key, std::string_view val) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    bool IsStringCorrupted(std::string_view) override { return false; }

private:
    struct LoggedCommand {
        StoredCommand Command;
        size_t RecordEnd;
    };

    size_t FileSize(const std::string& path) const;
    void ReportError(std::string_view message) const;
    void ReportUnreadableLog(const std::exception& error) const;
    void MentionNoTransactions() const;

    std::vector<LoggedCommand> ReadAllCommandsFromDisk() const;
    void DropCutShortRecord();
    void TruncateLog(size_t size) const;
    void RemoveCachedFiles() const;

    LazyDependency<ILog> _log;
    LazyDependency<IPrefs> _prefs;
    std::string _savePath;
    std::optional<size_t> _logSizeAtBeginning;
    bool _isLogEndChecked = false;
};

}  // namespace ironwake
