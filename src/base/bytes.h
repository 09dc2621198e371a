#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ironwake {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

// A text's UTF-8 bytes and back, unchanged.
Bytes ToBytes(std::string_view text);
std::string ToText(ByteSpan bytes);

// Two lower-case digits a byte.
std::string ToHex(ByteSpan bytes);
// Takes either case; throws std::invalid_argument on anything but pairs of digits.
Bytes FromHex(std::string_view hex);

std::string ToBase64(ByteSpan bytes);
// Throws std::invalid_argument on anything but padded base64.
Bytes FromBase64(std::string_view text);

}  // namespace ironwake
