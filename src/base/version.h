#pragma once

#include <string_view>

namespace ironwake {

// Holds the game's name and version as compile-time constants.
inline constexpr std::string_view kGameName = "Ironwake";
inline constexpr std::string_view kGameVersion = "1.0.0";

}  // namespace ironwake
