#pragma once

#include <string_view>

// Assertions in code that is shared with the server. In the game they check nothing.
namespace ironwake::UniversalAssert {

inline void IsTrue(bool /*condition*/, std::string_view /*message*/ = {}) {}
inline void IsNotNull(const void* /*value*/, std::string_view /*message*/ = {}) {}

}  // namespace ironwake::UniversalAssert
