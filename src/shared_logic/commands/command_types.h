#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace ironwake {

class Json;
class RecordSerializer;

// A record type of the server's state namespace, for code that has only a command's number to go by. Most are argument
// records, but a command may carry the code of any of them.
struct CommandType {
    int32_t Code;
    std::string_view Name;
    Json (*ArgumentsToJson)(const RecordSerializer& serializer, ByteSpan commandData);

    // As the server calls it.
    std::string FullName() const { return std::string("S.").append(Name); }
};

// For a code that names no such record, the first gives null and the second throws std::out_of_range.
const CommandType* FindCommandType(int32_t code);
const CommandType& GetCommandType(int32_t code);

}  // namespace ironwake
