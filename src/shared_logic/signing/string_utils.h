#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ironwake::StringUtils {

// Removes the first character from a UTF-8 text that is not empty, and returns its code point.
constexpr char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length && !text.empty(); ++i) {
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

// A UTF-8 text as the server holds it: UTF-16, low byte first, without mark or terminator.
constexpr std::vector<uint8_t> GetBytes(std::string_view text) {
    std::vector<uint8_t> bytes;
    const auto addUnit = [&](char32_t unit) {
        bytes.push_back(static_cast<uint8_t>(unit));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    };
    while (!text.empty()) {
        const char32_t code = TakeCodePoint(text);
        if (code < 0x10000) {
            addUnit(code);
        } else {
            addUnit(0xD800 + ((code - 0x10000) >> 10));
            addUnit(0xDC00 + (code & 0x3FF));
        }
    }
    return bytes;
}

}  // namespace ironwake::StringUtils
