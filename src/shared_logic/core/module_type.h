#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "foundation/core/di/container_key.h"
#include "shared_logic/commands/command_result.h"

namespace ironwake {

class Container;
class ISharedLogicModule;
class RecordSerializer;

// One command of a module: decodes the arguments and calls the method.
struct CommandHandler {
    int32_t Code;
    CommandResult (*Run)(ISharedLogicModule& module, const RecordSerializer& serializer, ByteSpan commandData);
};

// All that the core must know of a module class. DescribeModule makes one.
struct ModuleType {
    TypeId Id;
    void (*Register)(Container& container);
    ISharedLogicModule* (*Resolve)(Container& container);
    std::vector<CommandHandler> Commands;

    // The module's state is saved under this name.
    std::string_view Name() const { return Id.Name(); }
};

}  // namespace ironwake
