#pragma once

#include <cstdint>

#include "serialization/nilable.h"

namespace ironwake {

// Which rule to run, and its arguments.
struct CommandContainer {
    int32_t CommandId = 0;           // The CRC-32 of the argument record's name.
    NilableString DebugInfo = kNil;  // The client never sets it.
    EmbeddedRecord CommandData = kNil;

    static void Fields(auto& self, auto&& field) {
        field(1, "CommandId", self.CommandId);
        field(2, "DebugInfo", self.DebugInfo);
        field(3, "CommandData", self.CommandData);
    }
};

// One change of the player's state as it is executed, logged and replayed by the server.
struct Command {
    int64_t Timestamp = 0;  // In ticks.
    int32_t SerialNumber = 0;
    NilableBytes SerializedCommandData = kNil;  // A CommandContainer.

    static void Fields(auto& self, auto&& field) {
        field(0, "Timestamp", self.Timestamp);
        field(1, "SerialNumber", self.SerialNumber);
        field(2, "SerializedCommandData", self.SerializedCommandData);
    }
};

// The commands of one synchronisation, with the versions that they ran under.
struct CommandBatch {
    NilableList<Command> commandsList;
    int32_t controlHash = 0;  // Of the state after the last command.
    uint32_t SharedLogicCrc = 0;
    uint32_t DefinitionsVersion = 0;
    bool IsEditor = false;

    static void Fields(auto& self, auto&& field) {
        field(0, "commandsList", self.commandsList);
        field(1, "controlHash", self.controlHash);
        field(2, "SharedLogicCrc", self.SharedLogicCrc);
        field(3, "DefinitionsVersion", self.DefinitionsVersion);
        field(4, "IsEditor", self.IsEditor);
    }
};

}  // namespace ironwake
