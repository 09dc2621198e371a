#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace ironwake {

// What the tags around a character ask for. Whatever is unset is the label's to choose.
struct Markup {
    bool IsBold = false;
    std::optional<float> Size;
    std::optional<Color> Tint;
};

struct MarkedCharacter {
    char32_t CodePoint;
    Markup Style;
};

// Reads <b>, <size=40> and <color=#RRGGBB> (also #RRGGBBAA or a plain name such as green), nested in any way.
// Anything else between angle brackets is ordinary text.
std::vector<MarkedCharacter> ParseRichText(std::string_view text);

// The same without looking for tags: for what the player typed.
std::vector<MarkedCharacter> ParsePlainText(std::string_view text);

// The text as the player reads it.
std::string WithoutTags(std::string_view text);

}  // namespace ironwake
