/*
 * Breaks measured characters into lines and places them in a box. The constructor looks up each
 * glyph and fixes its size and advance, kerning included, so that the rest is arithmetic on
 * `_characters`. Break builds the lines from FindLineEnd and MeasureLine; Measure reports their
 * extent, while Place first asks LargestScale for a scale and then turns the lines into pen
 * positions. Shrinking never touches the characters: the box is divided by the scale, and the
 * results are multiplied by it.
 */
#include "engine/canvas/text/text_layout.h"

namespace ironwake {

namespace {

// A box that was sized from Measure must hold the text in spite of rounding.
constexpr float kSlack = 0.05f;
constexpr int kShrinkSteps = 6;

bool IsBlank(char32_t codePoint) {
    return codePoint == ' ' || codePoint == '\n' || codePoint == '\r' || codePoint == '\t';
}

}  // namespace

TextLayout::TextLayout(std::span<const MarkedCharacter> characters, const TextStyle& style) : _style(style) {
    const Font& plain = Font::Get(style.Family, style.IsBold);
    _capHeight = plain.CapHeight();
    _characters.reserve(characters.size());
    for (const auto& [codePoint, markup] : characters) {
        const Font& font = markup.IsBold ? Font::Get(style.Family, true) : plain;
        const Glyph glyph = font.Find(IsBlank(codePoint) ? ' ' : codePoint);
        const float size = markup.Size.value_or(style.Size);
        // Glyph indices mean something only within one face, so a borrowed character is not kerned
        // against a neighbour from another. The correction goes into the advance of the character
        // on the left.
        if (!_characters.empty() && _characters.back().Shape.Face == glyph.Face) {
            _characters.back().Advance += glyph.Face->Kerning(_characters.back().Shape.Index, glyph.Index) * size;
        }
        _characters.push_back({codePoint, glyph, size, (glyph.Advance + style.Tracking) * size, markup.Tint});
    }
}

Vec2 TextLayout::Measure(float maxWidth) const {
    if (_characters.empty()) return Vec2(0);
    const float leading = (_style.LineHeight - 1) * _style.Size;
    return Break(maxWidth).Extent + Vec2(0, std::max(leading, 0.0f));
}

TextBlock TextLayout::Place(Vec2 box, Vec2 alignment, float minScale) const {
    TextBlock block;
    block.Scale = LargestScale(box, minScale);
    const Vec2 room = box / block.Scale;
    const Lines lines = Break(room.x);
    block.Overflows = !Fits(lines, room);
    block.LineCount = static_cast<int>(lines.All.size());

    // Y points up, so `top` starts at the block's upper edge. For a line of size 32 and a cap
    // height of 0.7, the baseline lies 27.2 below it, which leaves 4.8 above and below the
    // capitals.
    float top = (room.y - lines.Extent.y) * alignment.y + lines.Extent.y;
    for (const Line& line : lines.All) {
        // Capitals and digits sit in the middle of the line, so that a caption looks centred on its button.
        Vec2 pen((room.x - line.Width) * alignment.x, top - line.Size * (1 + _capHeight) / 2);
        for (size_t i = line.Begin; i < line.End; ++i) {
            const Character& character = _characters[i];
            if (!IsBlank(character.CodePoint)) {
                block.Glyphs.push_back(
                    {character.Shape, character.Size * block.Scale, character.Tint, pen * block.Scale});
            }
            pen.x += character.Advance;
        }
        block.End = pen * block.Scale;
        top -= line.Size * _style.LineHeight;
    }
    return block;
}

std::optional<char32_t> TextLayout::MissingCharacter() const {
    for (const Character& character : _characters) {
        if (character.Shape.Index == 0) return character.CodePoint;
    }
    return std::nullopt;
}

TextLayout::Lines TextLayout::Break(float maxWidth) const {
    Lines lines;
    size_t begin = 0;
    // Runs once even for an empty text, which so has one line of the style's size.
    do {
        const size_t end = FindLineEnd(begin, _style.Wraps ? maxWidth + kSlack : kInfinity, lines.CutsAWord);
        const Line line = MeasureLine(begin, end);
        lines.Extent.x = std::max(lines.Extent.x, line.Width);
        // Two lines of size 32 at a line height of 1.25 are 40 + 32 = 72 high.
        lines.Extent.y += line.Size * (end < _characters.size() ? _style.LineHeight : 1);
        lines.All.push_back(line);
        begin = end;
    } while (begin < _characters.size());
    return lines;
}

// A line ends after a line feed, or else after the last blank or hyphen that leaves it narrow enough.
size_t TextLayout::FindLineEnd(size_t begin, float maxWidth, bool& cutsAWord) const {
    size_t lastBreak = begin;
    float width = 0;
    for (size_t i = begin; i < _characters.size(); ++i) {
        const char32_t codePoint = _characters[i].CodePoint;
        if (codePoint == '\n') return i + 1;
        width += _characters[i].Advance;
        // Blanks may hang over the edge. The first character is taken however narrow the box, or
        // the line would be empty and Break would never end.
        if (width > maxWidth && !IsBlank(codePoint) && i > begin) {
            cutsAWord |= lastBreak == begin;
            return lastBreak == begin ? i : lastBreak;
        }
        // A hyphen that starts a word is a minus sign.
        const bool isHyphen = codePoint == '-' && i > begin && !IsBlank(_characters[i - 1].CodePoint);
        if (IsBlank(codePoint) || isHyphen) lastBreak = i + 1;
    }
    return _characters.size();
}

TextLayout::Line TextLayout::MeasureLine(size_t begin, size_t end) const {
    Line line{begin, end, 0, begin == end ? _style.Size : 0};
    float width = 0;
    for (size_t i = begin; i < end; ++i) {
        width += _characters[i].Advance;
        line.Size = std::max(line.Size, _characters[i].Size);
        // Trailing blanks do not count, so they cannot shift an aligned line.
        if (!IsBlank(_characters[i].CodePoint)) line.Width = width;
    }
    return line;
}

bool TextLayout::Fits(const Lines& lines, Vec2 box) const {
    if (_characters.empty()) return true;
    return !lines.CutsAWord && lines.Extent.x <= box.x + kSlack && lines.Extent.y <= box.y + kSlack;
}

float TextLayout::LargestScale(Vec2 box, float minScale) const {
    const auto fits = [&](float scale) { return Fits(Break(box.x / scale), box / scale); };
    if (fits(1)) return 1;

    float small = Clamp(minScale, 0.05f, 1);
    float large = 1;
    // `large` is known not to fit. Between 0.5 and 1, six halvings narrow the gap to about 0.008.
    // If no scale that is tried fits, `small` is still the lower bound, and Place checks whether
    // the text overflows there.
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

}  // namespace ironwake
