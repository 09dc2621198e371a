/*
 * Runs commands over one player's saved state. Construction has a fixed order: services and
 * definition tables enter the container, the modules are made from it, and then each module loads
 * its part of the state or makes a default one. Execute checks a command's serial number, moves
 * the number and the clock forward, and passes the decoded command to a module's handler. The
 * modules hold the live state, so it is written back into _state before that is serialized or
 * hashed.
 */
#include "shared_logic/core/shared_logic_default.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/hash_utils.h"
#include "base/log.h"
#include "foundation/core/di/feature.h"
#include "foundation/core/logging/named_logger.h"
#include "serialization/layouts/envelopes.h"
#include "shared_logic/commands/command_types.h"
#include "shared_logic/core/shared_logic_exception.h"
#include "shared_logic/core/shared_logic_module.h"
#include "shared_logic/definitions/definitions.h"

namespace ironwake {

SharedLogicDefault::SharedLogicDefault(std::span<const ModuleType> modules, UserProfile state, const Definitions& defs,
                                       IFeature* features)
    : _moduleTypes(modules),
      _state(std::move(state)),
      _defs(std::make_shared<const Definitions>(defs)),
      _serializer(ironwake::Serializer::Implementation()) {
    _container.OnErrorLog.Add([](const std::string& message) { Log::Error("{}", message); });
    if (features) features->Visit(_container);
    _container.RegisterInstance<ISharedLogic>(*this);
    _container.RegisterInstance<IScheduledActionCaller>(*this);
    _container.RegisterInstance<IOrderedScheduledActionCaller>(_orderedActions);
    RegisterDefsInContainer();
    CreateModules();
    LoadModules();
}

void SharedLogicDefault::RegisterDefsInContainer() {
    _container.RegisterInstance(_defs);
    // Each table is registered by its type alone and again with its page name, which tells apart
    // tables that share a type. The container gets references into _defs, the core's own copy of
    // the definitions.
    Definitions::Tables(*_defs, [this]<class Table>(std::string_view page, std::string_view, const Table& table) {
        _container.RegisterInstance<const Table>(table);
        _container.RegisterInstance<const Table>(table, std::string(page));
    });
}

void SharedLogicDefault::CreateModules() {
    // All modules are registered before the first is resolved, since a module may depend on one
    // that stands later in the list.
    for (const ModuleType& type : _moduleTypes) type.Register(_container);

    // Resolving one module makes all that it depends on. Plain events are delivered in the order that results.
    for (const ModuleType& type : _moduleTypes) {
        ISharedLogicModule* module = type.Resolve(_container);
        if (!module) {
            const std::string message = fmt::format("Can't resolve module: {}", type.Id.FullName());
            Log::Error("{}", message);
            throw std::runtime_error(message);
        }
        // _modules follows the list of types, whatever order the dependencies were made in.
        _modules.push_back({type, *module});
        // No state is loaded yet at this point, and modules later in the list may not have been
        // resolved.
        module->OnDependenciesResolved();
    }
}

void SharedLogicDefault::LoadModules() {
    // Only a nil dictionary is refused. One that merely lacks a module's entry is fine: that
    // module makes its default state.
    if (_state.ModulesDict.IsNil()) throw std::runtime_error("The saved state has no modules");

    std::vector<const Module*> loadOrder;
    for (const Module& module : _modules) loadOrder.push_back(&module);
    // Higher priorities load first, and the stable sort keeps equals in list order: priorities 0,
    // 5, 0 load as second, first, third. Sorting pointers leaves _modules in its own order.
    std::ranges::stable_sort(loadOrder, std::greater(),
                             [](const Module* module) { return module->Instance.MakeDefaultStatePriority(); });
    for (const Module* module : loadOrder) LoadModule(*module);
}

void SharedLogicDefault::LoadModule(const Module& module) {
    const auto* saved = _state.ModulesDict.Find(module.Type.Name());
    if (!saved) return module.Instance.MakeDefaultState();
    try {
        module.Instance.SetSerializedState(*saved);
    } catch (const std::exception& error) {
        // The module's name is added because the decoding error by itself need not say whose bytes
        // were bad.
        throw std::runtime_error(fmt::format("The saved state of {} is damaged: {}", module.Type.Name(), error.what()));
    }
}

void SharedLogicDefault::SetCommandTimestamp(DateTime time) {
    // Checked before it is stored, so a bad time leaves the former one in place.
    if (!time.IsInRange()) throw std::out_of_range(fmt::format("{} ticks are no date", time.Ticks));
    _commandTimestamp = time;
}

// With the state at number 7, a command numbered 7 or lower is a repeat and gives no result, 8 is
// executed, and 9 throws because 8 is missing.
std::optional<CommandResult> SharedLogicDefault::Execute(const Command& command) {
    // Decoded before anything changes, so a decoding error leaves the serial number and the clock
    // as they were.
    const auto container = _serializer.Deserialize<std::optional<CommandContainer>>(command.SerializedCommandData);
    if (command.SerialNumber <= _state.CommandSerialNumber) return std::nullopt;
    if (command.SerialNumber - 1 != _state.CommandSerialNumber) {
        throw SharedLogicException(SharedLogicExceptionType::LOST_COMMANDS,
                                   fmt::format("Some commands were lost. State command serial number: {} current "
                                               "command serial number: {} command type: {}",
                                               _state.CommandSerialNumber, command.SerialNumber,
                                               GetCommandType(container.value().CommandId).FullName()));
    }

    // The number moves on before the rule runs and stays there if the rule throws, so the same
    // command sent again counts as a repeat.
    _state.CommandSerialNumber = command.SerialNumber;
    SetCommandTimestamp({command.Timestamp});
    // A command without a container still uses up its number and sets the clock.
    if (!container) return std::nullopt;
    return ProcessAutoCommand(*container);
}

// Checks only that the numbers follow one another; Execute compares them with the state. With the
// state at 7, a batch of 6, 7, 8 skips the first two and runs the third. The order is checked
// along the way, so commands before a gap have already been applied when this throws.
void SharedLogicDefault::ApplyCommands(std::span<const Command> commands) {
    if (commands.empty()) return;

    // The wider type leaves room for the last increment after a command with the highest 32-bit
    // number.
    int64_t expected = commands.front().SerialNumber;
    for (const Command& command : commands) {
        if (command.SerialNumber != expected) {
            throw SharedLogicException(
                SharedLogicExceptionType::WRONG_COMMANDS_ORDER,
                fmt::format(
                    "Wrong commands order. Commands in packet: {} 'for loop' index: {} actual serial number: {}",
                    commands.size(), expected, command.SerialNumber));
        }
        Execute(command);
        ++expected;
    }
}

// Finds the handler by way of the record's name, in three steps that each throw with a dump of the
// command when they fail: code to record type, name to module, code to handler.
CommandResult SharedLogicDefault::ProcessAutoCommand(const CommandContainer& command) {
    const auto failure = [&](std::string_view what) {
        return std::logic_error(fmt::format("{} dump={}", what, ToJson(command).Dump()));
    };

    const CommandType* type = FindCommandType(command.CommandId);
    if (!type) throw failure("Wrong command id.");

    // The text before the first underscore names the module: ShipModule_UnEquipItem leads to
    // ShipModule. Without an underscore the whole name is taken, so a record such as SyncTime ends
    // in the error for a missing module.
    const std::string_view moduleName = type->Name.substr(0, type->Name.find('_'));
    const auto module = std::ranges::find(_modules, moduleName, [](const Module& each) { return each.Type.Name(); });
    if (module == _modules.end()) throw failure(fmt::format("Module {} not found.", moduleName));

    const auto handler = std::ranges::find(module->Type.Commands, command.CommandId, &CommandHandler::Code);
    if (handler == module->Type.Commands.end()) throw failure(fmt::format("Command {} not found.", type->Name));

    try {
        return handler->Run(module->Instance, _serializer, command.CommandData);
    } catch (const ResponseException& error) {
        NamedLogger("HollinLib.SharedLogicBase.ISharedLogic").Error(error.what());
        throw;
    }
}

// Entries keep their places, and those that no module claims are carried along: the server hashes this order.
void SharedLogicDefault::RefreshModulesDict() {
    for (const Module& module : _modules) {
        _state.ModulesDict[std::string(module.Type.Name())] = module.Instance.SerializedState();
    }
}

Bytes SharedLogicDefault::SerializedState() {
    RefreshModulesDict();
    return _serializer.Serialize(_state);
}

int32_t SharedLogicDefault::GetStateControlHash() {
    RefreshModulesDict();
    // The fields are cleared on a copy, so _state keeps the real player, version and command
    // number.
    UserProfile anonymous = _state;
    anonymous.UserId = Guid().ToBytes();
    anonymous.SharedLogicVersion = 0;
    anonymous.CommandSerialNumber = 0;
    return HashUtils::ComputeHash(_serializer.Serialize(anonymous));
}

// The modules' part is read from the live instances, so the dictionary in _state is not refreshed
// first.
std::string SharedLogicDefault::StateInJson() {
    Json modules = Json::Object();
    for (const Module& module : _modules) modules[module.Type.Name()] = module.Instance.RawState();
    return Json(Json::Object{{"header", ToJson(_state)}, {"modules", std::move(modules)}}).Dump(2);
}

// Writes one line per command, with the record's name as the key. Two commands of one type repeat
// that key, and a code that names no record throws std::out_of_range.
std::string SharedLogicDefault::CommandsInJson(std::span<const Command> commands) const {
    if (commands.empty()) return {};

    std::vector<std::string> lines;
    for (const Command& command : commands) {
        const auto container = _serializer.Deserialize<CommandContainer>(command.SerializedCommandData);
        const CommandType& type = GetCommandType(container.CommandId);
        const Json arguments = type.ArgumentsToJson(_serializer, container.CommandData);
        lines.push_back(fmt::format("\"{}\" : {}", type.FullName(), arguments.Dump()));
    }
    return fmt::format("{{\r\n{}\r\n}}", fmt::join(lines, ",\r\n"));
}

// Lets a client container hand out the modules of the core registered in it. The core is looked up
// when a module is asked for, so this may run before there is a core.
void RegisterModulesInContainer(Container& clientContainer, std::span<const ModuleType> modules) {
    for (const ModuleType& type : modules) {
        // The id is copied into the lambda, which therefore does not depend on the list of modules
        // staying alive.
        clientContainer.RegisterCustom(type.Id, [&clientContainer, id = type.Id] {
            return clientContainer.Require<ISharedLogic>().Container().Resolve(id);
        });
    }
}

}  // namespace ironwake
