#pragma once

#include <string>
#include <string_view>

namespace ironwake {

// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);

void DropLastCodePoint(std::string& text);

}  // namespace ironwake
