/*
 * Runs player commands one at a time and drives the sync that follows them. A command goes from
 * ExecuteCommand through Execute to ProcessCommand, which stamps it, adds it to RAMBuffer and runs
 * the rule; Execute then raises the events and runs the scheduled actions. A routine started in
 * Start waits for the shared logic, calls Init and tries SyncStep at the end of each frame. Both
 * paths share _commandInProgress, which keeps a sync from saving a state that a rule is still
 * changing.
 */
#include "shared_logic/client/command_processor.h"

#include <stdexcept>

#include "base/globals.h"
#include "base/log.h"
#include "engine/assets/component_type.h"
#include "foundation/config/config.h"
#include "shared_logic/client/storage_initializer.h"
#include "shared_logic/host/remote_log.h"
#include "shared_logic/host/request_channel.h"
#include "shared_logic/host/time_provider.h"

namespace ironwake {
namespace {

constexpr std::string_view kCritical = "CRITICAL EXCEPTION IN SHARED LOGIC: ";

struct CriticalErrors {
    Event<std::string> OnError;
};

// Gives an empty text when nothing is nested, because rethrow_if_nested then simply returns.
std::string InnerMessage(const std::exception& error) {
    try {
        std::rethrow_if_nested(error);
        return {};
    } catch (const std::exception& inner) {
        return inner.what();
    }
}

}  // namespace

REGISTER_COMPONENT(CommandProcessor);

Event<std::string>& OnSharedLogicExceptionEvent() {
    return Global<CriticalErrors>().OnError;
}

CommandProcessor& CommandProcessor::Instance() {
    return *Global<LazyDependency<CommandProcessor>>();
}

void CommandProcessor::Start() {
    StorageInitializer::TryInitStorage();
    StartRoutine(SyncEveryFrame());
}

Routine CommandProcessor::SyncEveryFrame() {
    while (!_sharedLogic) co_await NextFrame();
    Init();
    while (true) {
        co_await EndOfFrame();
        Guarded([this] { SyncStep(); });
    }
}

void CommandProcessor::Init() {
    // The frame routine and Execute both call this, and whichever comes first does the work.
    // Without the flag, OnFailedRequest would be subscribed again with each command.
    if (std::exchange(_isInitialized, true)) return;

    StorageInitializer::TryInitStorage();
    if (!_sharedTime) Log::Info("CommandProcessor: shared time is null - user can cheat with time");
    if (!_config) Log::Info("CommandProcessor: _config is null, using default");
    if (_requestQueue) {
        WhileAlive(_requestQueue->OnFailed, &CommandProcessor::OnFailedRequest);
    } else {
        Log::Info("CommandProcessor: _requestQueue is null, user progress won't be sent to server");
    }
}

const Config& CommandProcessor::Settings() const {
    // Static, because the caller gets a reference that must outlive this call.
    static const Config kDefaults;
    const Config* config = _config.Get();
    return config ? *config : kDefaults;
}

int64_t CommandProcessor::CommandTimestamp() const {
    const ITimeProvider* clock = _sharedTime.Get();
    return (clock ? clock->Now() : DateTime::UtcNow()).Ticks;
}

void CommandProcessor::Execute(Bytes commandData, const Processing& process,
                               const std::function<void()>& onProcessingFinished) {
    // The command is dropped without an error, so ExecuteCommand returns its default value.
    if (BlockedUntilGameRestart) return;
    if (const IRequestChannel* queue = _requestQueue.Get(); queue && queue->IsFrozen()) {
        return OnCriticalError(fmt::format("{}request queue is frozen", kCritical));
    }
    ISharedLogic& core = *_sharedLogic;
    Init();
    // Catches a rule or an OnCommandProcessed handler that sends a command. After a rule has
    // thrown, the flag is still set, so later commands end here too.
    if (_commandInProgress) {
        throw std::logic_error("You can't call Shared Logic command during execution of another command");
    }

    _commandInProgress = true;
    try {
        ProcessCommand(std::move(commandData), process);
    } catch (const std::exception& error) {
        // The flag stays set, which keeps this state from being played on or saved.
        OnCriticalError(fmt::format("{}{}\n{}\n", kCritical, InnerMessage(error), error.what()));
        std::throw_with_nested(std::runtime_error(core.PlayerId().ToString()));
    }
    // Cleared before the events go out, so their handlers and the scheduled actions may send
    // commands of their own.
    _commandInProgress = false;

    core.OnExecuteScheduled().Raise();
    core.ExecuteOrderedScheduledActions();
    if (onProcessingFinished) onProcessingFinished();
    // Tries a sync at once instead of at the end of the frame, though IsSyncDue can still refuse
    // it.
    if (Settings().DontPackMultipleCommands) SyncStep();
}

void CommandProcessor::ProcessCommand(Bytes commandData, const Processing& process) {
    const SharedConfig& versions = Settings().SharedConfig;
    RAMBuffer.SharedLogicCrc = versions.SharedLogicCrc;
    RAMBuffer.DefinitionsVersion = versions.DefinitionsVersion;
    // The number is one past the core's current one: at 41, this command becomes 42. It is stored
    // first because the rule receives a reference to the stored element.
    RAMBuffer.commandsList.push_back(
        {CommandTimestamp(), _sharedLogic->CommandSerialNumber() + 1, std::move(commandData)});

    process(RAMBuffer.commandsList.back());
    OnCommandProcessed.Raise();
}

void CommandProcessor::OnCriticalError(const std::string& message) {
    OnSharedLogicExceptionEvent().Raise(message);
    RemoteLog::LogException(RemoteLog::kSaveSystemTag, "CommandProcessor: " + message);
}

}  // namespace ironwake
