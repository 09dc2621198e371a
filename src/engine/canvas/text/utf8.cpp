/*
 * Reads UTF-8 text one code point at a time from the front and trims it from the back, telling
 * lead bytes from continuation bytes by their top bits.
 */
#include "engine/canvas/text/utf8.h"

#include <bit>

namespace ironwake {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // For a lead of 0xE2, length is 3 and the mask 0x0F leaves 2.
    char32_t codePoint = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, to be read as a new lead.
        if (text.empty() || !IsContinuation(text.front())) return kReplacement;
        codePoint = codePoint << 6 | (static_cast<unsigned char>(text.front()) & 0x3Fu);
        text.remove_prefix(1);
    }
    return codePoint;
}

void DropLastCodePoint(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace ironwake
