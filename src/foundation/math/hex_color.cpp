#include "foundation/math/hex_color.h"

namespace ironwake::ColorUnitls {

bool HexToColor(std::string_view hex, Color& color) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.starts_with('[') && hex.ends_with(']')) hex = hex.substr(1, hex.size() - 2);

    std::string digits(hex);
    digits.resize(digits.size() <= 6 ? 6 : 8, '0');

    // Blanks around the number are allowed, and do not count as places of it.
    const size_t width = digits.size();
    digits.erase(digits.find_last_not_of(' ') + 1);
    digits.erase(0, digits.find_first_not_of(' '));
    if (!digits.empty()) digits.insert(0, width - digits.size(), '0');

    const std::optional<Color> parsed = ParseColor('#' + digits);
    color = parsed.value_or(kWhite);
    return parsed.has_value();
}

std::string ColorToHex(Color color) {
    return FormatColor(color).substr(1, 6);
}

}  // namespace ironwake::ColorUnitls
