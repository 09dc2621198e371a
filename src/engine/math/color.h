#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace ironwake {

// A colour with straight alpha. Channels run from 0 to 1, or beyond for things that glow.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Arithmetic takes in all four channels.
constexpr Color operator+(Color a, Color b) {
    return {a.R + b.R, a.G + b.G, a.B + b.B, a.A + b.A};
}
constexpr Color operator-(Color a, Color b) {
    return {a.R - b.R, a.G - b.G, a.B - b.B, a.A - b.A};
}
constexpr Color operator*(Color a, Color b) {
    return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A};
}
constexpr Color operator*(Color color, float factor) {
    return color * Color{factor, factor, factor, factor};
}

constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return from + (to - from) * t;
}
constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

inline Vec4 ToVec4(Color color) {
    return {color.R, color.G, color.B, color.A};
}
inline Color ToColor(Vec4 v) {
    return {v.x, v.y, v.z, v.w};
}

// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);
// Writes "#RRGGBBAA".
std::string FormatColor(Color color);

}  // namespace ironwake
