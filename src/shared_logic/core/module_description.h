/*
 * Turns a module class into the ModuleType through which the core registers, resolves and commands
 * it without knowing its class. DescribeModule supplies the functions that work on the container,
 * and CommandDispatcher picks the module's own rows out of the command table and makes a handler
 * for each. A handler decodes the bytes into the command's record and calls the method on the
 * module with the record's fields.
 */
#pragma once

#include <tuple>
#include <type_traits>
#include <vector>

#include "foundation/core/di/container.h"
#include "serialization/layouts/command_arguments.h"
#include "shared_logic/commands/command_packing.h"
#include "shared_logic/core/module_provider.h"
#include "shared_logic/core/module_type.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

// Binds the rows of the command table to the methods of a module. Modules keep their commands private and
// befriend this class, so that nothing outside the rules can change the state except by a command.
class CommandDispatcher {
public:
    // The whole command table is expanded for each Module, and the comparison of names keeps only
    // the rows it owns. Discarded branches are not instantiated, so methods that Module lacks
    // cause no error.
    template <class Module>
    static std::vector<CommandHandler> CommandsOf() {
        std::vector<CommandHandler> handlers;
// The lambda stands inside a member of the befriended class, so it may call a private method. Only
// its type travels on to Run.
#define IRONWAKE_BIND_COMMAND(Owner, Method, Signature)                                                           \
    if constexpr (TypeName<Module>() == #Owner) {                                                                 \
        const auto call = [](auto& module, const auto&... arguments) { return module.Method(arguments...); };     \
        handlers.push_back({CommandCode::kOf<Owner##_##Method>, &Run<Module, Owner##_##Method, decltype(call)>}); \
    }
        IRONWAKE_COMMANDS(IRONWAKE_BIND_COMMAND)
#undef IRONWAKE_BIND_COMMAND
        return handlers;
    }

private:
    template <class Module, class Record, class Call>
    static CommandResult Run(ISharedLogicModule& module, const RecordSerializer& serializer, ByteSpan commandData) {
        auto record = serializer.Deserialize<Record>(commandData);
        // The cast is unchecked: a handler must be run with an instance of the module it was made
        // for. std::tie passes that instance by reference, so the method changes the core's own
        // module.
        const auto arguments = std::tuple_cat(std::tie(static_cast<Module&>(module)), TieArguments(record));
        if constexpr (std::is_void_v<CommandResultOf<Record>>) {
            // Call is a closure type without captures, so a new one can be made here from the type
            // alone.
            std::apply(Call(), arguments);
            return {};
        } else {
            return CommandResult(std::in_place_type<CommandResultOf<Record>>, std::apply(Call(), arguments));
        }
    }
};

template <class Module>
ModuleType DescribeModule() {
    return {
        .Id = TypeId::Of<Module>(),
        .Register =
            [](Container& container) {
                container.RegisterTypeProviderWithInheritance<typename Module::RegisteredBase>(
                    std::make_shared<ModuleProvider<Module>>());
            },
        .Resolve = [](Container& container) -> ISharedLogicModule* { return container.Resolve<Module>(); },
        .Commands = CommandDispatcher::CommandsOf<Module>(),
    };
}

}  // namespace ironwake
