#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/bytes.h"
#include "base/date_time.h"
#include "base/guid.h"
#include "foundation/core/di/container.h"
#include "shared_logic/commands/command_result.h"
#include "shared_logic/core/module_type.h"
#include "shared_logic/core/scheduled_action.h"

namespace ironwake {

struct Command;

// The rules of the game over one player's state. Only commands change that state, and the server, running the same
// commands through the same rules, must arrive at the same hash.
class ISharedLogic : public IScheduledActionCaller {
public:
    // Executes a command, unless the state has had it already: then there is no result. Throws SharedLogicException
    // when commands before it are missing. Nothing is undone when a rule throws.
    virtual std::optional<CommandResult> Execute(const Command& command) = 0;

    // Execute, for a command that answers with a T: void, bool or std::string.
    template <class T>
    T Process(const Command& command);

    // Replays commands that are numbered one after the other.
    virtual void ApplyCommands(std::span<const Command> commands) = 0;

    // Delivers the ordered events. Raising OnExecuteScheduled, which comes first, delivers the plain ones.
    virtual void ExecuteOrderedScheduledActions() = 0;

    // The whole state, as it is saved and sent.
    virtual Bytes SerializedState() = 0;
    // Does not depend on who the player is, on the version of the rules or on the number of commands so far.
    virtual int32_t GetStateControlHash() = 0;

    template <class T>
    T& GetModule() {
        return Container().Require<T>();
    }
    virtual std::span<const ModuleType> SerializableModules() const = 0;
    // The core's own, which holds its modules and tables.
    virtual ironwake::Container& Container() = 0;

    virtual int32_t CommandSerialNumber() const = 0;
    virtual void SetCommandSerialNumber(int32_t number) = 0;
    virtual uint32_t SharedLogicVersion() const = 0;
    virtual void SetSharedLogicVersion(uint32_t version) = 0;
    virtual Guid PlayerId() const = 0;
    virtual void SetPlayerId(const Guid& id) = 0;
    virtual std::string PlayerName() const = 0;
    // The time of the command being executed, or of the last one. It is the only clock that rules may read.
    virtual DateTime CommandTimestamp() const = 0;
    virtual void SetCommandTimestamp(DateTime time) = 0;
    virtual const RecordSerializer& Serializer() const = 0;
    virtual void SetSerializer(const RecordSerializer& serializer) = 0;

    // For people to read.
    virtual void Log(std::string_view message) = 0;
    virtual std::string StateInJson() = 0;
    virtual std::string CommandsInJson(std::span<const Command> commands) const = 0;
    virtual std::string GetHumanReadableInfo(std::string_view format) const = 0;
};

template <class T>
T ISharedLogic::Process(const Command& command) {
    [[maybe_unused]] std::optional<CommandResult> result = Execute(command);
    if constexpr (!std::is_void_v<T>) {
        if (!result) return T();
        if (T* value = std::get_if<T>(&*result)) return std::move(*value);
        // A text may be absent, but a flag may not.
        if (std::is_same_v<T, std::string> && std::holds_alternative<std::monostate>(*result)) return T();
        throw std::logic_error("The command does not answer with the kind of result that was asked for");
    }
}

}  // namespace ironwake
