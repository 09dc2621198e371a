#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "shared_logic/commands/command_packing.h"
#include "shared_logic/core/shared_logic.h"

namespace ironwake {

class Config;
class IRequestChannel;
class IStorage;
class ITimeProvider;
struct QueuedRequest;
struct Response;

// A command waiting for its turn, with what to do once it has run.
struct DelayedCommand {
    std::any Cmd;
    std::function<void()> Finished;
};

// Names the text copy of the state beside the save. Disposing of it does nothing.
class CommandProcessorEventHandler {
public:
    static std::string JsonSavePath();

    void Dispose() {}
};

// Raised with the message of every error after which the game cannot go on. The server link answers it with a
// message box.
Event<std::string>& OnSharedLogicExceptionEvent();

// The client's one way to change the player state, behind the SharedLogicCommand facade. It stamps each command, runs
// it and delivers its events. At the end of a frame it syncs, in one of three ways that Config selects:
//
//     local    saves the state
//     direct   sends the waiting commands to the server, and saves the state
//     logged   saves the commands with the state, and sends them from that log until the server confirms them
//
// A rule that throws leaves the state half changed, so from then on nothing runs and nothing is saved.
class CommandProcessor final : public Component {
public:
    // After the rule and before its events. A handler must not send commands.
    Event<> OnCommandProcessed;
    // After the state has been saved.
    Event<> OnSyncFinished;
    // With the reason, when saving begins to fail; not again before it has once succeeded.
    Event<std::string> OnSaveFailed;

    // The commands since the last sync.
    CommandBatch RAMBuffer;
    // The server has rejected this state. Its own copy takes over at the next start.
    bool BlockedUntilGameRestart = false;

    // Runs a command on the processor of the global container.
    template <class TResult, class TCmd>
    static TResult Process(const TCmd& command) {
        return Instance().ExecuteCommand<TResult>(PackCommand(command));
    }

    // T is void, bool or std::string; a command that is refused gives T(). When the rule throws, so does this, with
    // the player's id as the message and the rule's error nested in it.
    template <class T>
    T ExecuteCommand(Bytes commandData, const std::function<void()>& onProcessingFinished = {});

    int64_t CommandTimestamp() const;
    void OnCriticalError(const std::string& message);

    bool SyncAllowed() const { return _syncAllowed; }
    void SetSyncAllowed(bool isAllowed);
    float TimeSinceLastSync() const;
    bool IsTimeToSync() const;
    bool HaveDataInRAM() const;
    // Whether the game plays with a server.
    bool DebugModeDisabled() const;
    bool NoRequestInProgress() const;

    void SendCommandsToServer(const CommandBatch& batch, int32_t hash);
    void WipeCommandsLogAndRequestsInQueue();

    // For tools that look into the log of the global container's storage.
    static std::string LogPath();
    static int32_t FirstCommandSerialNumber();
    static int32_t LastCommandSerialNumber();
    static void ApplyCommandsFromLogToState(ISharedLogic& tmpSharedLogic);
    // Empties the log of the global container's storage.
    static void WipeCommandsLog();

private:
    using Processing = std::function<void(const Command&)>;

    static CommandProcessor& Instance();

    void Start() override;
    Routine SyncEveryFrame();
    void Init();
    const Config& Settings() const;

    void Execute(Bytes commandData, const Processing& process, const std::function<void()>& onProcessingFinished);
    void ProcessCommand(Bytes commandData, const Processing& process);

    void SyncStep();
    bool IsSyncDue() const;
    void SaveState();
    bool WriteCommandsToLog();
    std::optional<CommandBatch> ReadBatchFromLog();
    void OnBatchConfirmed(const CommandBatch& batch);
    void OnFailedRequest(const Response& response, const std::exception& exception);

    Injected<ITimeProvider> _sharedTime;
    Injected<Config> _config;
    Injected<ISharedLogic> _sharedLogic;
    Injected<IRequestChannel> _requestQueue;
    Injected<IStorage> _storage;

    std::shared_ptr<QueuedRequest> _syncRequest;
    float _lastServerSyncTimestamp = 0;
    bool _isInitialized = false;
    bool _commandInProgress = false;
    bool _syncAllowed = true;
    bool _didLastSaveFail = false;
};

template <class T>
T CommandProcessor::ExecuteCommand(Bytes commandData, const std::function<void()>& onProcessingFinished) {
    if constexpr (std::is_void_v<T>) {
        const auto process = [this](const Command& command) { _sharedLogic->Process<void>(command); };
        Execute(std::move(commandData), process, onProcessingFinished);
    } else {
        T result{};
        const auto process = [&](const Command& command) { result = _sharedLogic->Process<T>(command); };
        Execute(std::move(commandData), process, onProcessingFinished);
        return result;
    }
}

}  // namespace ironwake
