/*
 * Packs a facade call's arguments into the command's record and passes it to
 * CommandProcessor::Process.
 */
#include "shared_logic/client/shared_logic_command.h"

#include "serialization/layouts/command_arguments.h"
#include "shared_logic/client/command_processor.h"

namespace ironwake {

template <class Record, class Result, class... Parameters>
Result CommandSender<Record, Result(Parameters...)>::operator()(Parameters... arguments) const {
    // Arguments fill the record by position, so its members must follow the parameter order.
    return CommandProcessor::Process<Result>(Record{arguments...});
}

// Instantiates the operator here for each table row, since callers see only its declaration.
#define IRONWAKE_DEFINE_SENDER(Module, Method, Signature) template struct CommandSender<Module##_##Method, Signature>;
IRONWAKE_COMMANDS(IRONWAKE_DEFINE_SENDER)
#undef IRONWAKE_DEFINE_SENDER

}  // namespace ironwake
