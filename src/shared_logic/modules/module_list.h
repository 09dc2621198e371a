#pragma once

#include <span>

#include "shared_logic/core/module_type.h"

namespace ironwake {

// The modules that make up the game's rules.
std::span<const ModuleType> GameModules();

}  // namespace ironwake
