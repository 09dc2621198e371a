#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/canvas/text/font.h"
#include "engine/canvas/text/rich_text.h"
#include "engine/math/vector.h"

namespace ironwake {

// How a text is set, where its tags say nothing else.
struct TextStyle {
    std::string Family = kTextFont;
    float Size = 32;
    bool IsBold = false;
    // Room added after every character, as a fraction of its size.
    float Tracking = 0;
    // From baseline to baseline, as a fraction of the size.
    float LineHeight = 1.25f;
    bool Wraps = true;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    Glyph Shape;
    float Size;
    std::optional<Color> Tint;
    // On the baseline, from the bottom-left corner of the box.
    Vec2 Pen;
};

// A text set in a box.
struct TextBlock {
    std::vector<PlacedGlyph> Glyphs;
    // Where the next character would go.
    Vec2 End{0};
    int LineCount = 0;
    // Below 1 when the text had to shrink.
    float Scale = 1;
    // Even at its smallest it is too large for the box, or one of its words had to be cut in two.
    bool Overflows = false;
};

// A text whose characters have been looked up and measured, ready to be set in boxes of any size.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::span<const MarkedCharacter> characters, const TextStyle& style);

    // The room that the text takes at its full size when its lines may be so wide.
    Vec2 Measure(float maxWidth = kInfinity) const;

    // Sets the text as large as the box allows, but no smaller than `minScale` of its size. An alignment of
    // (0, 0) is the bottom-left corner and (1, 1) the top-right one.
    TextBlock Place(Vec2 box, Vec2 alignment, float minScale) const;

    // The first character that no font can draw.
    std::optional<char32_t> MissingCharacter() const;

private:
    struct Character {
        char32_t CodePoint;
        Glyph Shape;
        float Size;
        float Advance;
        std::optional<Color> Tint;
    };
    struct Line {
        size_t Begin = 0;
        size_t End = 0;
        float Width = 0;
        float Size = 0;
    };
    struct Lines {
        std::vector<Line> All;
        // From the top of the first line's em square to the bottom of the last one's.
        Vec2 Extent{0};
        bool CutsAWord = false;
    };

    Lines Break(float maxWidth) const;
    size_t FindLineEnd(size_t begin, float maxWidth, bool& cutsAWord) const;
    Line MeasureLine(size_t begin, size_t end) const;
    bool Fits(const Lines& lines, Vec2 box) const;
    float LargestScale(Vec2 box, float minScale) const;

    std::vector<Character> _characters;
    TextStyle _style;
    float _capHeight = 0;
};

}  // namespace ironwake
