#pragma once

#include <string_view>

// Assertions in code that is shared with the server. In the game they check nothing.
namespace ironwake::UniversalAssert {

inline void IsTrue(bool /*condition*/, std::string_view /*message*/ = {}) {}

// For a pointer of any kind, smart ones included.
template <class Pointer>
void IsNotNull(const Pointer& /*value*/, std::string_view /*message*/ = {}) {}

}  // namespace ironwake::UniversalAssert
