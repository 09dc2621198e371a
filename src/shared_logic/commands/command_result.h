#pragma once

#include <string>
#include <variant>

namespace ironwake {

// What a command answers: nothing, a flag or a text.
using CommandResult = std::variant<std::monostate, bool, std::string>;

}  // namespace ironwake
