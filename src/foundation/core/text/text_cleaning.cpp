/*
 * Cleans up names, numbers and prices by copying the wanted parts of a view into a new string.
 * Clone removal and price cleaning both end in the same left-to-right removal.
 */
#include "foundation/core/text/text_cleaning.h"

#include <algorithm>

namespace ironwake {
namespace {

constexpr std::string_view kDigits = "0123456789";

// `part` must not be empty: an empty one is found at 0 every time and the loop would never end.
// Text that joins up into a new `part` after a removal is kept.
std::string RemoveAll(std::string_view text, std::string_view part) {
    std::string rest;
    for (size_t found = text.find(part); found != text.npos; found = text.find(part)) {
        rest += text.substr(0, found);
        text.remove_prefix(found + part.size());
    }
    return rest.append(text);
}

}  // namespace

std::string RemoveClonePostfix(std::string_view name) {
    return RemoveAll(name, "(Clone)");
}

std::string TrimNotNumericSymbols(std::string_view value) {
    const size_t first = value.find_first_of(kDigits);
    if (first == value.npos) return std::string(value);
    return std::string(value.substr(first, value.find_last_of(kDigits) - first + 1));
}

std::string RemoveNotCostSymbols(std::string_view value) {
    std::string cost(value);
    // Commas must become dots before the filter, which would drop them: "1.234,56" turns into
    // "1.234.56", and keeping the last dot gives "1234.56".
    std::ranges::replace(cost, ',', '.');
    std::erase_if(cost, [](char c) { return !IsDigit(c) && c != '.'; });
    return RemoveCharsExceptLast(cost, ".");
}

std::string RemoveSurrogateChars(std::string_view text) {
    // These are exactly the characters that take four bytes.
    std::string kept;
    for (size_t i = 0; i < text.size();) {
        // In UTF-8 a lead byte of 0xF0 or more opens a four-byte sequence.
        if (static_cast<unsigned char>(text[i]) >= 0xF0) {
            i += 4;
        } else {
            kept += text[i++];
        }
    }
    return kept;
}

std::string RemoveCharsExceptLast(std::string_view value, std::string_view separator) {
    const bool isBlank = value.find_first_not_of(" \t\r\n") == value.npos;
    const size_t last = value.rfind(separator);
    if (isBlank || separator.empty() || last == value.npos) return std::string(value);
    return RemoveAll(value.substr(0, last), separator).append(value.substr(last));
}

}  // namespace ironwake
