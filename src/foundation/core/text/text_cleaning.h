#pragma once

#include <string>
#include <string_view>

namespace ironwake {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The name of a scene object without the "(Clone)" that marks a copy.
std::string RemoveClonePostfix(std::string_view name);

// From the first digit to the last: "ab12cd" gives "12". A text without digits stays as it is.
std::string TrimNotNumericSymbols(std::string_view value);

// The bare amount of a price in any notation: "$1,234.56" and "1.234,56" both give "1234.56".
std::string RemoveNotCostSymbols(std::string_view value);

// Drops the characters beyond the Basic Multilingual Plane, such as emoji, from UTF-8 text.
std::string RemoveSurrogateChars(std::string_view text);

// Drops every `separator` but the last. A blank text stays as it is.
std::string RemoveCharsExceptLast(std::string_view value, std::string_view separator);

}  // namespace ironwake
