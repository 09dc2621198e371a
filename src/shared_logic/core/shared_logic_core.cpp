/*
 * Indexes the handlers of the game's modules by command code at construction, so that running a
 * command takes one hash lookup instead of the base class's search by name.
 */
#include "shared_logic/core/shared_logic_core.h"

#include "shared_logic/modules/module_list.h"

namespace ironwake {

SharedLogicCore::SharedLogicCore(UserProfile state, const Definitions& defs, IFeature* features)
    : SharedLogicDefault(GameModules(), std::move(state), defs, features) {
    // The base constructor has already made and loaded the modules. Each Rule only refers to its
    // module and handler, so both must stay in place while the core lives.
    for (const Module& module : Modules()) {
        for (const CommandHandler& handler : module.Type.Commands) {
            _rules.emplace(handler.Code, Rule{module.Instance, handler});
        }
    }
}

CommandResult SharedLogicCore::ProcessAutoCommand(const CommandContainer& command) {
    const auto found = _rules.find(command.CommandId);
    if (found == _rules.end()) return {};
    const Rule& rule = found->second;
    return rule.Handler.Run(rule.Module, Serializer(), command.CommandData);
}

}  // namespace ironwake
