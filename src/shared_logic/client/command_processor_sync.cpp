// The processor's second half: saving the state, and keeping the server's copy in step.

#include <fmt/format.h>

#include "base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "foundation/config/config.h"
#include "shared_logic/client/command_processor.h"
#include "shared_logic/host/remote_log.h"
#include "shared_logic/host/request_channel.h"
#include "shared_logic/storage/storage.h"

namespace ironwake {
namespace {

void Trace(std::string_view message) {
    RemoteLog::LogInfo(RemoteLog::kSaveSystemTag, message);
}

std::string SerialNumbers(const CommandBatch& batch) {
    std::vector<int32_t> numbers;
    for (const Command& command : batch.commandsList) numbers.push_back(command.SerialNumber);
    return fmt::to_string(fmt::join(numbers, ", "));
}

// Leaves out the hash and the versions, which a CommandBatch carries once for all its commands.
Command ToCommand(const StoredCommand& stored) {
    return {stored.Timestamp, stored.SerialNumber, stored.SerializedCommandData};
}

std::vector<StoredCommand> WholeLog(IStorage& storage) {
    return storage.GetCommands(storage.FirstCommandSerial(), storage.LastCommandSerial());
}

bool RanUnderSameVersions(const StoredCommand& a, const StoredCommand& b) {
    return a.SharedLogicCrc == b.SharedLogicCrc && a.DefinitionsVersion == b.DefinitionsVersion;
}

// Only these codes make OnFailedRequest give up the local state.
bool RejectsOurState(ResponseCode code) {
    using enum ResponseCode;
    return code == HASH_CHECK_FAILED || code == LOST_COMMANDS || code == WRONG_SESSION;
}

// The static functions use this instead of _storage, so they work without a processor instance.
IStorage& GlobalStorage() {
    return ContainerHolder::Container().Require<IStorage>();
}

}  // namespace

// Allowing sync tries one straight away, without waiting for the end of the frame. Forbidding it
// makes the same call, which IsSyncDue then turns down.
void CommandProcessor::SetSyncAllowed(bool isAllowed) {
    _syncAllowed = isAllowed;
    SyncStep();
}

float CommandProcessor::TimeSinceLastSync() const {
    return static_cast<float>(Time::Real()) - _lastServerSyncTimestamp;
}

// The timeout must be exceeded, not just reached: with a timeout of 5, an elapsed 5 is still too
// early.
bool CommandProcessor::IsTimeToSync() const {
    return TimeSinceLastSync() > Settings().CommandsSyncTimeout;
}

// With a batch size of 3, two waiting commands are not enough. With a size of 0 even an empty
// buffer passes, so SyncStep has to cope with having no commands.
bool CommandProcessor::HaveDataInRAM() const {
    return std::ssize(RAMBuffer.commandsList) >= Settings().CommandsBatchSize;
}

bool CommandProcessor::DebugModeDisabled() const {
    return !Settings().UseLocalState;
}

// The request is null before the first send and after a wipe, and both count as nothing in
// progress.
bool CommandProcessor::NoRequestInProgress() const {
    return !_syncRequest || _syncRequest->Finished;
}

bool CommandProcessor::IsSyncDue() const {
    // A rule that threw leaves _commandInProgress set, and this check is what then keeps the
    // half-changed state from being saved.
    if (BlockedUntilGameRestart || _commandInProgress || !_isInitialized || !_syncAllowed) return false;
    // Commands in the log count whatever the batch size, so those left unconfirmed by an earlier
    // sync or an earlier run are still sent when few new ones wait.
    return IsTimeToSync() && (HaveDataInRAM() || _storage->IsHaveAnyCommands());
}

void CommandProcessor::SyncStep() {
    if (!IsSyncDue()) return;
    // Set before the work, so a failed attempt also waits the full timeout before the next one.
    _lastServerSyncTimestamp = static_cast<float>(Time::Real());

    if (!DebugModeDisabled()) {
        SaveState();
    } else if (Settings().EnableOfflineSharedLogic) {
        // New commands go to disk even while a request is under way; only the sending waits for
        // it. When the write fails nothing is sent, and the commands stay in RAMBuffer for the
        // next sync.
        if (!RAMBuffer.commandsList.empty() && !WriteCommandsToLog()) return;
        if (!NoRequestInProgress()) return;
        // No value means that the log has commands but lacks the hash to send them with. An empty
        // log gives an empty batch, which SendCommandsToServer turns away.
        if (const std::optional<CommandBatch> batch = ReadBatchFromLog())
            SendCommandsToServer(*batch, batch->controlHash);
    } else if (NoRequestInProgress()) {
        // The server expects this batch's own controlHash to be 0.
        SendCommandsToServer(RAMBuffer, _sharedLogic->GetStateControlHash());
        // Comes after the send because a successful save empties RAMBuffer, which is the batch
        // being sent.
        if (!RAMBuffer.commandsList.empty()) SaveState();
        // Even when the save failed: the server owns this state, and a command it is sent twice breaks its copy.
        RAMBuffer.commandsList.clear();
    }
}

// After a failure the commands still wait, so the next sync tries again, unless they have gone to the server.
void CommandProcessor::SaveState() {
    // Only a StorageError is handled here; other exceptions pass on to the caller of SyncStep.
    try {
        _storage->SetUserProfile(_sharedLogic->SerializedState());
    } catch (const StorageError& error) {
        // The exchange returns the old flag, so only the first failure in a row gets past this
        // line.
        if (std::exchange(_didLastSaveFail, true)) return;
        Log::Error("The game cannot be saved: {}", error.what());
        return OnSaveFailed.Raise(error.what());
    }
    _didLastSaveFail = false;
    RAMBuffer.commandsList.clear();
    OnSyncFinished.Raise();
}

// Writes the waiting commands and the state they led to in one transaction, so that the log and
// the saved profile move forward together. RAMBuffer is emptied only after the commit; on failure
// it stays whole, and the next sync writes the same commands again.
bool CommandProcessor::WriteCommandsToLog() {
    const SharedConfig& versions = Settings().SharedConfig;
    try {
        _storage->BeginTransaction();
        for (const Command& command : RAMBuffer.commandsList) {
            // Compares addresses, which works because the loop variable refers to the element
            // itself. Only the state after the last command still exists to be hashed: of commands
            // 7, 8 and 9, just 9 is stored with a hash.
            const bool isLast = &command == &RAMBuffer.commandsList.back();
            _storage->AddCommand({
                .SerialNumber = command.SerialNumber,
                .SerializedCommandData = command.SerializedCommandData,
                .SharedLogicCrc = versions.SharedLogicCrc,
                .DefinitionsVersion = versions.DefinitionsVersion,
                .Hash = isLast ? std::optional(_sharedLogic->GetStateControlHash()) : std::nullopt,
                .Timestamp = command.Timestamp,
            });
        }
        _storage->SetUserProfile(_sharedLogic->SerializedState());
        _storage->Commit();
    } catch (const std::exception& error) {
        OnCriticalError(fmt::format("Something went really wrong during operating with storage: {} ", error.what()));
        _storage->Rollback();
        return false;
    }

    // Taken before the buffer is cleared, since the trace comes after.
    const std::string written = SerialNumbers(RAMBuffer);
    RAMBuffer.commandsList.clear();
    OnSyncFinished.Raise();
    Trace("Commands written to disk: " + written);
    return true;
}

// A batch ends where the rules or the tables changed, since the server replays it under one version of each.
std::optional<CommandBatch> CommandProcessor::ReadBatchFromLog() {
    const std::vector<StoredCommand> log = WholeLog(*_storage);
    CommandBatch batch;
    for (const StoredCommand& stored : log) {
        if (!RanUnderSameVersions(stored, log.front())) break;
        batch.commandsList.push_back(ToCommand(stored));
    }

    // For commands 10, 11 and 12 under one version and 13 under another, count is 3 and last is
    // 12; 13 waits for a later batch. One write gives all its commands the same versions and its
    // last one a hash, so a change of version should fall right after a command that has a hash.
    if (const size_t count = batch.commandsList.size(); count > 0) {
        const StoredCommand& last = log[count - 1];
        if (!last.Hash) {
            OnCriticalError(
                count < log.size()
                    ? fmt::format("Command version changed, but I can't find command hash in prev command: #{}", count)
                    : fmt::format("Can't find command hash in last command: #{}", count - 1));
            return std::nullopt;
        }
        batch.controlHash = *last.Hash;
        batch.SharedLogicCrc = last.SharedLogicCrc;
        batch.DefinitionsVersion = last.DefinitionsVersion;
    }
    Trace("Commands read from disk: " + SerialNumbers(batch));
    return batch;
}

// The new request replaces the one in _syncRequest, so callers check NoRequestInProgress first;
// otherwise the older request could no longer be tracked or cancelled.
void CommandProcessor::SendCommandsToServer(const CommandBatch& batch, int32_t hash) {
    if (batch.commandsList.empty()) {
        return Trace(
            "CommandProcessor: I don't have anything to send. Have you got some exceptions in read/write commands "
            "log?");
    }
    // Without a queue nothing leaves the device, and in logged mode the commands stay in the log.
    if (!_requestQueue) return;

    Request request;
    request.ProcessCommandsBatchRequest = ProcessCommandsBatchRequest{
        .hashCode = hash, .CommandCount = static_cast<int32_t>(batch.commandsList.size()), .IsEditor = kIsDebugBuild};
    // The callback holds its own copy of the batch, because the caller's is a local variable or
    // the RAMBuffer that SyncStep is about to clear.
    _syncRequest = _requestQueue->SendRequest("ProcessCommandsBatchRequest", std::move(request),
                                              Callback([this, batch] { OnBatchConfirmed(batch); }),
                                              Serializer::Serialize(batch), _sharedLogic->SerializedState(), false);
}

void CommandProcessor::OnBatchConfirmed(const CommandBatch& batch) {
    // Only the logged mode writes commands to storage, so the direct mode has nothing to remove.
    if (!Settings().EnableOfflineSharedLogic) return;
    try {
        Trace("Commands sent to server: " + SerialNumbers(batch));
        // Removes just what was sent. If 5 to 7 were sent and 8 and 9 were logged meanwhile, those
        // two stay for the next batch. The batch has a front and a back because
        // SendCommandsToServer refuses an empty one.
        _storage->RemoveCommandsRange(batch.commandsList.front().SerialNumber, batch.commandsList.back().SerialNumber);
    } catch (const std::exception& error) {
        RemoteLog::LogError(RemoteLog::kSaveSystemTag,
                            fmt::format("Can't remove log bytes exception {} ", error.what()));
    }
}

void CommandProcessor::OnFailedRequest(const Response& response, const std::exception&) {
    // After other failures the state and the log are left alone, so logged commands can be sent
    // again by a later sync.
    if (!RejectsOurState(response.ResponseCode)) return;

    // First, so that the rejected state is not played on even when the storage fails.
    BlockedUntilGameRestart = true;
    Guarded([&] { _storage->SetUserProfile(response.ActualUserProfile); });
    // The logged commands ran on the rejected state and do not belong to the profile that has just
    // replaced it.
    WipeCommandsLogAndRequestsInQueue();
}

void CommandProcessor::WipeCommandsLogAndRequestsInQueue() {
    Trace("CommandProcessor: WipeCommandsLogAndRequestsInQueue()");
    _storage->RemoveCommandsRange(_storage->FirstCommandSerial(), _storage->LastCommandSerial());
    // A request exists only if SendCommandsToServer found a queue, so the queue needs no check
    // here. Clearing the field first means that NoRequestInProgress already holds while the
    // request is cancelled.
    if (const auto request = std::exchange(_syncRequest, nullptr)) _requestQueue->CancelRequest(*request);
}

std::string CommandProcessor::LogPath() {
    return App().DataFolder() + "/commands.txt";
}

std::string CommandProcessorEventHandler::JsonSavePath() {
    return App().DataFolder() + "/saveRealtime.json";
}

int32_t CommandProcessor::FirstCommandSerialNumber() {
    return GlobalStorage().FirstCommandSerial();
}

int32_t CommandProcessor::LastCommandSerialNumber() {
    return GlobalStorage().LastCommandSerial();
}

// Unlike WipeCommandsLogAndRequestsInQueue, this leaves a request under way alone.
void CommandProcessor::WipeCommandsLog() {
    IStorage& storage = GlobalStorage();
    storage.RemoveCommandsRange(storage.FirstCommandSerial(), storage.LastCommandSerial());
}

// Applies the whole log in stored order, across changes of version, where ReadBatchFromLog would
// stop.
void CommandProcessor::ApplyCommandsFromLogToState(ISharedLogic& tmpSharedLogic) {
    std::vector<Command> commands;
    for (const StoredCommand& stored : WholeLog(GlobalStorage())) commands.push_back(ToCommand(stored));
    tmpSharedLogic.ApplyCommands(commands);
}

}  // namespace ironwake
