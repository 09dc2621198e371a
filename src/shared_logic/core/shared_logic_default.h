#pragma once

#include <span>
#include <string>
#include <vector>

#include "serialization/layouts/commands.h"
#include "serialization/layouts/user_profile.h"
#include "serialization/serializer.h"
#include "shared_logic/core/shared_logic.h"

namespace ironwake {

class Definitions;
class IFeature;

// The rules engine for any list of modules. It makes one of each, wires them to each other and to its own copy of
// the tables, and gives each its part of the saved state, or a new player's when there is none.
class SharedLogicDefault : public ISharedLogic {
public:
    // Throws when a module cannot be made or the state cannot be decoded. The list must outlive the core.
    SharedLogicDefault(std::span<const ModuleType> modules, UserProfile state, const Definitions& defs,
                       IFeature* features = nullptr);
    SharedLogicDefault(const SharedLogicDefault&) = delete;
    SharedLogicDefault& operator=(const SharedLogicDefault&) = delete;

    // What the modules log.
    Event<std::string_view> OnLogMessage;

    const Definitions& Defs() const { return *_defs; }

    std::optional<CommandResult> Execute(const Command& command) override;
    void ApplyCommands(std::span<const Command> commands) override;
    Event<>& OnExecuteScheduled() override { return _onExecuteScheduled; }
    void ExecuteOrderedScheduledActions() override { _orderedActions.Execute(); }

    Bytes SerializedState() override;
    int32_t GetStateControlHash() override;

    std::span<const ModuleType> SerializableModules() const override { return _moduleTypes; }
    ironwake::Container& Container() override { return _container; }

    int32_t CommandSerialNumber() const override { return _state.CommandSerialNumber; }
    void SetCommandSerialNumber(int32_t number) override { _state.CommandSerialNumber = number; }
    uint32_t SharedLogicVersion() const override { return _state.SharedLogicVersion; }
    void SetSharedLogicVersion(uint32_t version) override { _state.SharedLogicVersion = version; }
    Guid PlayerId() const override { return Guid::FromBytes(_state.UserId); }
    void SetPlayerId(const Guid& id) override { _state.UserId = id.ToBytes(); }
    std::string PlayerName() const override { return {}; }
    DateTime CommandTimestamp() const override { return _commandTimestamp; }
    void SetCommandTimestamp(DateTime time) override;
    const RecordSerializer& Serializer() const override { return _serializer; }
    void SetSerializer(const RecordSerializer& serializer) override { _serializer = serializer; }

    void Log(std::string_view message) override { OnLogMessage.Raise(message); }
    std::string StateInJson() override;
    std::string CommandsInJson(std::span<const Command> commands) const override;
    std::string GetHumanReadableInfo(std::string_view) const override { return "Not implemented"; }

protected:
    struct Module {
        const ModuleType& Type;
        ISharedLogicModule& Instance;
    };

    // This one finds the module by the first word of the command's name, and throws when it cannot.
    virtual CommandResult ProcessAutoCommand(const CommandContainer& command);

    // In the order of the list.
    const std::vector<Module>& Modules() const { return _modules; }

private:
    void RegisterDefsInContainer();
    void CreateModules();
    void LoadModules();
    void LoadModule(const Module& module);
    void RefreshModulesDict();

    std::span<const ModuleType> _moduleTypes;
    UserProfile _state;
    std::shared_ptr<const Definitions> _defs;
    RecordSerializer _serializer;
    DateTime _commandTimestamp;
    Event<> _onExecuteScheduled;
    OrderedScheduledActionCaller _orderedActions;
    ironwake::Container _container;
    std::vector<Module> _modules;
};

// Lets the game's container hand out each of these modules. At every resolve it asks the core that the container then
// holds as `ISharedLogic`, so that nobody is handed a module of rules that have been replaced.
void RegisterModulesInContainer(Container& clientContainer, std::span<const ModuleType> modules);

}  // namespace ironwake
