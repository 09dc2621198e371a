#pragma once

#include <string>
#include <string_view>

// Case mapping of UTF-8 text in any script, whatever the locale of the process.

namespace ironwake {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace ironwake
