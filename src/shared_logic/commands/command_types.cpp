#include "shared_logic/commands/command_types.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "serialization/json_walker.h"
#include "serialization/layouts/command_arguments.h"
#include "serialization/serializer.h"
#include "shared_logic/commands/command_code.h"
#include "shared_logic/commands/command_table.h"

namespace ironwake {
namespace {

template <class Record>
constexpr CommandType Describe() {
    return {CommandCode::kOf<Record>, TypeName<Record>(), [](const RecordSerializer& serializer, ByteSpan commandData) {
                return ToJson(serializer.Deserialize<Record>(commandData));
            }};
}

#define IRONWAKE_DESCRIBE_COMMAND(Module, Method, Signature) Describe<Module##_##Method>(),
// The first two are records that the server knows, but that no rule answers to.
constexpr CommandType kCommandTypes[] = {Describe<CalculatorModule_CheckHash>(), Describe<ShipModule_UnEquipItem>(),
                                         IRONWAKE_COMMANDS(IRONWAKE_DESCRIBE_COMMAND)};
#undef IRONWAKE_DESCRIBE_COMMAND

constexpr bool HasCodeOfItsOwn(const CommandType& type) {
    return std::ranges::count(kCommandTypes, type.Code, &CommandType::Code) == 1;
}
static_assert(std::ranges::all_of(kCommandTypes, HasCodeOfItsOwn), "Two commands share a code: rename the new one");

}  // namespace

const CommandType* FindCommandType(int32_t code) {
    const auto found = std::ranges::find(kCommandTypes, code, &CommandType::Code);
    return found == std::end(kCommandTypes) ? nullptr : found;
}

const CommandType& GetCommandType(int32_t code) {
    const CommandType* type = FindCommandType(code);
    if (!type) throw std::out_of_range(fmt::format("No command has the code {}", code));
    return *type;
}

}  // namespace ironwake
