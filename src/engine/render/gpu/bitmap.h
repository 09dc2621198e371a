#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace ironwake {

struct PixelSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelSize&) const = default;
};

// Measured from the bottom-left corner.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelRect&) const = default;
};

// A colour as vertices and bitmaps store it.
struct PackedColor {
    uint8_t R = 255;
    uint8_t G = 255;
    uint8_t B = 255;
    uint8_t A = 255;

    static PackedColor From(const Color& color);
    bool operator==(const PackedColor&) const = default;
};

// A picture in memory, bottom row first, with four channels (RGBA) or one.
struct Bitmap {
    Bitmap() = default;
    // Transparent black.
    explicit Bitmap(PixelSize size, int channels = 4);

    // `name` is what the error calls a file that is no PNG.
    static Bitmap FromPng(std::string_view file, std::string_view name);
    void SavePng(const std::string& path) const;

    Color At(int x, int y) const;
    void Set(int x, int y, const Color& color);
    Bitmap Flipped() const;

    PixelSize Size;
    int Channels = 4;
    std::vector<uint8_t> Bytes;
};

}  // namespace ironwake
