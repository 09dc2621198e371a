/*
 * Converts between raw bytes and text: plain characters, hexadecimal and base64. The base64 pair
 * shares one scheme: bits enter a 32-bit window from the right, pendingBits counts those not yet
 * written, and older bits may fall off the top because they are already out. The decoders throw on
 * malformed input instead of returning part of a result.
 */
#include "base/bytes.h"

#include <charconv>
#include <stdexcept>

namespace ironwake {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string ToText(ByteSpan bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::string ToHex(ByteSpan bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 0xf];
    }
    return hex;
}

Bytes FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) throw std::invalid_argument("odd number of hexadecimal digits");

    Bytes bytes(hex.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = hex.data() + i * 2;
        // from_chars stops at the first character that is not a digit, so "4g" ends one short of
        // the pair and is refused.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) {
            throw std::invalid_argument("malformed hexadecimal text");
        }
    }
    return bytes;
}

std::string ToBase64(ByteSpan bytes) {
    std::string text;
    uint32_t pending = 0;
    int pendingBits = 0;
    for (uint8_t byte : bytes) {
        pending = pending << 8 | byte;
        for (pendingBits += 8; pendingBits >= 6; pendingBits -= 6) {
            text += kBase64Digits[pending >> (pendingBits - 6) & 63];
        }
    }
    // Pads the leftover bits with zeros on the right. The byte 0x4D gives T from its top six bits;
    // the last two become 010000, or Q, and the text is "TQ==".
    if (pendingBits > 0) text += kBase64Digits[pending << (6 - pendingBits) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

Bytes FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) throw std::invalid_argument("malformed base64 text");
    // At most two signs come off; a third is not in the alphabet and throws below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    Bytes bytes;
    uint32_t pending = 0;
    int pendingBits = 0;
    for (char digit : text) {
        const size_t value = kBase64Digits.find(digit);
        if (value == std::string_view::npos) throw std::invalid_argument("malformed base64 text");
        pending = pending << 6 | static_cast<uint32_t>(value);
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes.push_back(static_cast<uint8_t>(pending >> pendingBits));
        }
    }
    return bytes;
}

}  // namespace ironwake
