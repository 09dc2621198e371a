/*
 * Appends encoded commands to a log file, replaces the state file whole, and keeps that state's
 * checksum in the prefs. Reading commands goes through ReadAllCommandsFromDisk, which decodes the
 * log from its start on each call, and RemoveCommandsRange cuts records off its front. The end of
 * the log is checked once, before the first append or transaction. BeginTransaction and Rollback
 * share _logSizeAtBeginning, the length to cut back to. A checksum mismatch in either the log or
 * the state leads to the removal of both.
 */
#include "shared_logic/storage/file_storage.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/files.h"
#include "shared_logic/host/log.h"
#include "shared_logic/host/prefs.h"
#include "shared_logic/host/remote_log.h"
#include "shared_logic/signing/crc32.h"
#include "shared_logic/storage/command_log_record.h"

namespace ironwake {
namespace {

namespace fs = std::filesystem;

// The prefs hold the checksum as a signed integer, so the same 32 bits are reread as one:
// 0xFFFFFFFF becomes -1.
int32_t SignedCrc(ByteSpan bytes) {
    return static_cast<int32_t>(Crc32::Compute(bytes));
}

}  // namespace

void FileStorage::ReportError(std::string_view message) const {
    _log->ServerLogError(RemoteLog::kSaveSystemTag, message);
}

void FileStorage::ReportUnreadableLog(const std::exception& error) const {
    ReportError(fmt::format("CommandProcessor: Can't restore serialized SL commands from disk. {}", error.what()));
}

void FileStorage::MentionNoTransactions() const {
    _log->Log("FileSystemStorage.Storage doesn't support transactions");
}

void FileStorage::BeginTransaction() {
    MentionNoTransactions();
    // Comes before the measurement, so that the length Rollback returns to is the end of a whole
    // record.
    DropCutShortRecord();
    _logSizeAtBeginning = FileSize(DiskLogPath());
}

void FileStorage::Commit() {
    MentionNoTransactions();
    _logSizeAtBeginning.reset();
}

void FileStorage::Rollback() {
    // Without a transaction there is no length to return to, and the log stays as it is.
    if (_logSizeAtBeginning) TruncateLog(*_logSizeAtBeginning);
    _logSizeAtBeginning.reset();
}

void FileStorage::AddCommand(const StoredCommand& cmd) {
    DropCutShortRecord();
    const std::string record = ToText(CommandLogRecord::Encode(cmd));
    // Measured before the append, so that a write that fails halfway can be cut back to here.
    const size_t sizeBefore = FileSize(DiskLogPath());

    std::ofstream log(DiskLogPath(), std::ios::binary | std::ios::app);
    log << record;
    // Closing flushes the buffer, so that a full disk shows in fail() below and does not pass
    // unnoticed in the destructor.
    log.close();
    if (log.fail()) {
        // Read first, since the file calls in TruncateLog may change errno.
        const std::string reason = std::generic_category().message(errno);
        TruncateLog(sizeBefore);
        ReportError(fmt::format("CommandProcessor: Can't append commands to binary log {} exception: {} ",
                                DiskLogPath(), reason));
        throw StorageError(reason);
    }
    _log->ServerLogInfo(RemoteLog::kSaveSystemTag,
                        fmt::format("CommandProcessor: Added {} bytes to log", record.size()));
}

std::vector<FileStorage::LoggedCommand> FileStorage::ReadAllCommandsFromDisk() const {
    std::vector<LoggedCommand> commands;
    try {
        const Bytes log = ToBytes(ReadFile(DiskLogPath()).value_or(""));
        // The limit applies to where a record starts: one that runs from 10000 to 10500 is still
        // read, and the one after it is not. A missing log reads as an empty one.
        for (ByteSpan rest = log; !rest.empty() && log.size() - rest.size() < kMaxBytesPerRequest;) {
            for (StoredCommand& command : CommandLogRecord::Take(rest)) {
                // Take has already moved the rest past this record, so the difference is where the
                // next one starts: 250 for a log of 400 bytes with 150 left.
                commands.push_back({std::move(command), log.size() - rest.size()});
            }
        }
    } catch (const CommandLogException& error) {
        ReportError(error.what());
        // With a hole in the log the state is ahead of what the server can reach, so both must go.
        RemoveCachedFiles();
        ReportError("CommandProcessor: File commands.bin corrupted!Please restart the game.");
    } catch (const std::exception& error) {
        ReportUnreadableLog(error);
    }
    // After an error these are the commands decoded before it, not an empty list.
    return commands;
}

std::vector<StoredCommand> FileStorage::GetCommands(int32_t serialFrom, int32_t serialTo) {
    std::vector<StoredCommand> commands;
    for (auto& [command, recordEnd] : ReadAllCommandsFromDisk()) {
        if (command.SerialNumber >= serialFrom && command.SerialNumber <= serialTo)
            commands.push_back(std::move(command));
    }
    return commands;
}

int32_t FileStorage::FirstCommandSerial() {
    const std::vector<LoggedCommand> log = ReadAllCommandsFromDisk();
    // An empty log, or one whose first record cannot be decoded, gives 0.
    return log.empty() ? 0 : log.front().Command.SerialNumber;
}

int32_t FileStorage::LastCommandSerial() {
    const std::vector<LoggedCommand> log = ReadAllCommandsFromDisk();
    return log.empty() ? 0 : log.back().Command.SerialNumber;
}

int32_t FileStorage::RemoveCommandsRange(int32_t serialFrom, int32_t serialTo) {
    if (serialFrom != FirstCommandSerial()) {
        _log->LogError("FileSystemStorage.Storage doesn't support removing not from the first command");
    }
    if (!IsHaveAnyCommands()) return 0;

    const std::vector<LoggedCommand> log = ReadAllCommandsFromDisk();
    // Searches what ReadAllCommandsFromDisk reaches, so a serial beyond its limit counts as
    // missing and nothing is removed.
    const auto last =
        std::ranges::find(log, serialTo, [](const LoggedCommand& each) { return each.Command.SerialNumber; });
    if (last == log.end()) {
        _log->LogError(fmt::format("Can't find command with serialTo = {}", serialTo));
        return 0;
    }
    try {
        // Keeps what follows the found record. If serials 7, 8 and 9 end at 100, 250 and 400, a
        // serialTo of 8 keeps the bytes from 250 on and returns 2.
        WriteFileAtomically(DiskLogPath(), ReadFile(DiskLogPath()).value().substr(last->RecordEnd));
        return static_cast<int32_t>(last - log.begin()) + 1;
    } catch (const std::exception& error) {
        ReportUnreadableLog(error);
        return 0;
    }
}

std::optional<Bytes> FileStorage::UserProfile() {
    std::optional<std::string> contents;
    try {
        contents = ReadFile(SavePath());
    } catch (const std::system_error& error) {
        ReportError("FileSystemStorage.Storage: can't read UserProfile bytes from file, returning null");
        // LoadSavedState answers nullopt with a default state, so a file that exists but fails to
        // read has to throw instead.
        throw StorageError(error.what());
    }
    if (!contents) return std::nullopt;

    Bytes state = ToBytes(*contents);
    const int32_t expectedCrc = _prefs->GetInt(kSaveCrcKey, 0);
    // A recorded 0 means "unknown", from an interrupted SetUserProfile or a missing key, and lets
    // the state through unchecked.
    if (expectedCrc == 0 || expectedCrc == SignedCrc(state)) return state;

    ReportError("FileSystemStorage.Storage: file with UserProfile has wrong CRC, returning null!");
    RemoveCachedFiles();
    return std::nullopt;
}

void FileStorage::SetUserProfile(ByteSpan state) {
    if (state.empty()) return;

    // While the file changes its checksum is "unknown", so that a crash in between cannot condemn a good save.
    const int32_t previousCrc = _prefs->GetInt(kSaveCrcKey, 0);
    const auto recordCrc = [this](int32_t crc) {
        _prefs->SetInt(kSaveCrcKey, crc);
        // Flushed at once because the order counts: 0 before the files change, the new checksum
        // after.
        _prefs->Flush();
    };
    recordCrc(0);
    try {
        // The first save has no previous state, and so makes no backup.
        if (const std::optional<std::string> previous = ReadFile(SavePath()))
            WriteFileAtomically(SavePathBak(), *previous);
        WriteFileAtomically(SavePath(), ToText(state));
    } catch (const std::system_error& error) {
        // Relies on a failed write leaving the old save in place, which the old checksum then
        // matches again.
        recordCrc(previousCrc);
        _log->LogWarning(fmt::format("Error writing save: {}", error.what()));
        throw StorageError(error.what());
    }
    recordCrc(SignedCrc(state));
}

bool FileStorage::IsStorageEmpty() {
    std::error_code error;
    // A path that cannot be examined gives false, so that trouble with the disk is not taken for a
    // missing save.
    return !fs::exists(SavePath(), error) && !error;
}

void FileStorage::SetString(std::string_view key, std::string_view val) {
    _prefs->SetString(key, val);
}

std::string FileStorage::GetString(std::string_view key, std::string_view defaultValue) {
    return _prefs->GetString(key, defaultValue);
}

size_t FileStorage::FileSize(const std::string& path) const {
    std::error_code error;
    const size_t size = fs::file_size(path, error);
    // On failure file_size returns the largest possible value, so the error has to be tested
    // before the size is used.
    if (!error) return size;
    if (error != std::errc::no_such_file_or_directory) {
        ReportError(fmt::format("Can't get file size from {} exception: {} ", path, error.message()));
    }
    return 0;
}

// A game that ended in the middle of an append leaves a part of a record. What follows it would be read as its rest,
// fail the checksum, and take the whole save with it. Only an earlier run can have left one.
void FileStorage::DropCutShortRecord() {
    if (_isLogEndChecked) return;
    std::optional<std::string> log;
    try {
        log = ReadFile(DiskLogPath());
    } catch (const std::system_error& error) {
        throw StorageError(error.what());
    }
    // Set after the read, so that one that fails is tried again at the next call.
    _isLogEndChecked = true;
    if (!log) return;
    const size_t whole = CommandLogRecord::WholeRecordsLength(ToBytes(*log));
    if (whole == log->size()) return;

    ReportError(fmt::format("CommandProcessor: Dropped the last {} bytes of commands.bin, a command cut short",
                            log->size() - whole));
    // A log of 300 bytes whose whole records end at 260 loses its last 40.
    TruncateLog(whole);
}

// Never lengthens it: that would pad it with zeros.
void FileStorage::TruncateLog(size_t size) const {
    std::error_code ignored;
    // A missing log has size 0 and is left alone, since no size is below that.
    if (size < FileSize(DiskLogPath())) fs::resize_file(DiskLogPath(), size, ignored);
}

void FileStorage::RemoveCachedFiles() const {
    std::error_code ignored;
    // A path that is missing or cannot be removed does not stop the others from being tried.
    for (const std::string& path : {DiskLogPath(), SavePath(), SavePathBak(), JsonSavePath()})
        fs::remove(path, ignored);
}

}  // namespace ironwake
