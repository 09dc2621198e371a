#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace ironwake {

class Font;

// One character of one font. Lengths are fractions of the font size.
struct Glyph {
    const Font* Face = nullptr;
    // 0 for the box that stands in for a character that no font has.
    uint32_t Index = 0;
    float Advance = 0;
};

// How much of each pixel a glyph covers, top row first.
struct GlyphCoverage {
    int Width = 0;
    int Height = 0;
    // From the pen to the top-left corner, y up.
    int Left = 0;
    int Top = 0;
    std::vector<uint8_t> Values;
};

// A typeface in one weight, from the fonts installed on the system. Measures are unhinted, so that a text
// wraps in the same places at every window size.
class Font {
public:
    // The family is the start of a file name: "Play" for Play-Regular.ttf and Play-Bold.ttf. Throws, naming the
    // file, when it is not installed.
    static const Font& Get(const std::string& family, bool bold);

    Font(std::shared_ptr<FT_LibraryRec_> library, const std::string& path, bool bold);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    // Borrows from the text font a character that this one lacks.
    Glyph Find(char32_t codePoint) const;
    float Kerning(uint32_t leftIndex, uint32_t rightIndex) const;
    float CapHeight() const { return _capHeight; }

    // All in pixels: the font size, a shift to the right of less than one, and by how much to fatten the shape.
    GlyphCoverage Rasterize(uint32_t index, float size, float shift, float outline) const;

private:
    Glyph Measure(char32_t codePoint) const;
    float ToFraction(long fontUnits) const;

    std::shared_ptr<FT_LibraryRec_> _library;
    FT_FaceRec_* _face = nullptr;
    bool _isBold;
    float _capHeight = 0;
    mutable std::unordered_map<char32_t, Glyph> _glyphs;
};

inline constexpr const char* kTextFont = "Roboto";

}  // namespace ironwake
