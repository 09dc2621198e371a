#pragma once

#include <cstdint>
#include <string_view>

#include "base/type_name.h"
#include "shared_logic/signing/crc32.h"

namespace ironwake::CommandCode {

// The number that stands for a command in logs and requests, from the bare name of its argument record.
constexpr int32_t CodeByName(std::string_view cmdName) {
    return static_cast<int32_t>(Crc32::Compute(cmdName));
}

template <class Record>
inline constexpr int32_t kOf = CodeByName(TypeName<Record>());

}  // namespace ironwake::CommandCode
