#pragma once

#include <optional>
#include <string_view>

namespace ironwake {

// Reads a number the same way on every device, or gives nothing when the text is none or does not fit.
// Blanks around it and a sign are allowed. An int32_t or int64_t is digits only; a float or double may also have
// commas between the digits before its point, which count for nothing, and an exponent.
template <class Number>
std::optional<Number> TryParseInvariant(std::string_view text);

}  // namespace ironwake
