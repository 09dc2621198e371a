/*
 * Converts colours to and from hexadecimal text, with red in the highest byte.
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

namespace ironwake {

std::optional<Color> ParseColor(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing that stops early has met something other than a hex digit, so the whole text is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Adds opaque alpha as the lowest byte: #FF8000 becomes 0xFF8000FF.
    if (!hasAlpha) bits = bits << 8 | 0xFF;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string FormatColor(Color color) {
    // Clamping keeps each channel to two digits.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.R), byte(color.G), byte(color.B), byte(color.A));
}

}  // namespace ironwake
