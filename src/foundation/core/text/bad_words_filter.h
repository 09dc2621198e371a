#pragma once

#include <string_view>

namespace ironwake::BadWordsFilter {

// Whether the whole word is an English or Russian obscenity, whatever its case and however it is
// broken up with blanks, digits or hyphens.
bool IsBadWord(std::string_view word);

}  // namespace ironwake::BadWordsFilter
