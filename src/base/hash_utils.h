#pragma once

#include <cstdint>

#include "base/bytes.h"

namespace ironwake::HashUtils {

// The control hash that client and server compare: FNV-1a, then a final mix on the signed value.
int32_t ComputeHash(ByteSpan data);

}  // namespace ironwake::HashUtils
