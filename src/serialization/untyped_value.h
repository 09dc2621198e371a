#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "base/bytes.h"
#include "base/date_time.h"

namespace ironwake {

// A value that carries its own type, as the stored game settings do. An integer is written at its full
// width, so that it comes back as the type that it was.
using UntypedValue = std::variant<std::monostate, bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t,
                                  uint64_t, float, double, std::string, Bytes, DateTime>;

}  // namespace ironwake
