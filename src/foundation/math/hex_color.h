#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace ironwake::ColorUnitls {

// Reads a colour as people type it: "#RRGGBB" or "[RRGGBBAA]", with missing digits taken as zeros.
// A text that is not hexadecimal gives false and white.
bool HexToColor(std::string_view hex, Color& color);

// "RRGGBB".
std::string ColorToHex(Color color);

}  // namespace ironwake::ColorUnitls
