#pragma once

#include "shared_logic/commands/command_table.h"

// How the game changes the player state:
//
//     if (SharedLogicCommand::CaptainsModule::Hire(captainId)) Celebrate();
//
// The command runs at once, and its events are delivered before the call returns. Once the processor has stopped
// taking commands, a flag is false and a text is empty. commands/command_table.h lists them all.

namespace ironwake {

template <class Record, class Signature>
struct CommandSender;

template <class Record, class Result, class... Parameters>
struct CommandSender<Record, Result(Parameters...)> {
    Result operator()(Parameters... arguments) const;
};

#define IRONWAKE_DECLARE_SENDER(Module, Method, Signature)               \
    namespace SharedLogicCommand::Module {                               \
    inline constexpr CommandSender<Module##_##Method, Signature> Method; \
    }
IRONWAKE_COMMANDS(IRONWAKE_DECLARE_SENDER)
#undef IRONWAKE_DECLARE_SENDER

}  // namespace ironwake
