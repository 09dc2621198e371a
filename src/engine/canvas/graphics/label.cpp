/*
 * Sets a text into its rectangle and paints the glyphs, with two stages of cached work. Measured
 * keeps the parsed text with its style, and Block keeps the glyphs placed in a box of one size.
 * MarkTextChanged drops both, while a new box size replaces only the second. Painting and InkRect
 * go through Block; the preferred sizes need Measured alone, so a layout can ask for them before
 * it has placed the label.
 */
#include "engine/canvas/graphics/label.h"

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(Label);

namespace {

constexpr float kUsualMinScale = 2.0f / 3;
// As fractions of the font size, from the pen.
const Rect kCaret{{0.05f, -0.15f}, {0.12f, 0.85f}};

}  // namespace

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    MarkTextChanged();
}

void Label::SetRichText(bool isRichText) {
    if (std::exchange(_isRichText, isRichText) != isRichText) MarkTextChanged();
}

void Label::SetFontSize(float size) {
    if (std::exchange(_style.Size, size) != size) MarkTextChanged();
}

void Label::SetAlignment(Alignment alignment) {
    if (std::exchange(_alignment, alignment) != alignment) MarkTextChanged();
}

void Label::SetCaretShown(bool isShown) {
    // The caret changes neither the measure nor the glyphs, so a repaint is enough and both caches
    // stay.
    if (std::exchange(_isCaretShown, isShown) != isShown) MarkStale();
}

void Label::MarkTextChanged() {
    _layout.reset();
    _block.reset();
    MarkStale();
    Frame().MarkLayoutDirty();
}

const TextLayout& Label::Measured() {
    if (!_layout) _layout.emplace(_isRichText ? ParseRichText(_text) : ParsePlainText(_text), _style);
    return *_layout;
}

const TextBlock& Label::Block() {
    const Vec2 box = Frame().PlacedRect().Size() - _padding.Total();
    // Only the size counts: glyph positions are relative to the padded corner, so a label that
    // merely moves keeps its block.
    if (!_block || box != _blockBox) {
        // The limit is passed as a scale: a minimum of 12 for a font size of 24 allows shrinking
        // to 0.5.
        _block = Measured().Place(box, _alignment.Point, _minSize ? *_minSize / _style.Size : kUsualMinScale);
        _blockBox = box;
    }
    return *_block;
}

Rect Label::InkRect() {
    // Starts inside out, so that the first glyph replaces both corners.
    Rect ink{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const PlacedGlyph& glyph : Block().Glyphs) {
        const Vec2 pen = _padding.Inside(Frame().PlacedRect()).Min + glyph.Pen;
        ink.Min = glm::min(ink.Min, pen);
        ink.Max = glm::max(ink.Max, pen + Vec2(glyph.Shape.Advance, glyph.Shape.Face->CapHeight()) * glyph.Size);
    }
    // Without glyphs the infinite corners would still be there, hence the empty rectangle.
    return Block().Glyphs.empty() ? Rect{} : ink;
}

std::optional<float> Label::PreferredWidth() {
    return Measured().Measure().x + _padding.Total().x;
}

std::optional<float> Label::PreferredHeight(float width) {
    // Wrapping is measured at the width left between the paddings, the same width that Block uses.
    return Measured().Measure(width - _padding.Total().x).y + _padding.Total().y;
}

void Label::Paint(Painter& painter, const Rect& rect) {
    const TextBlock& block = Block();
    const Vec2 origin = _padding.Inside(rect).Min;
    const Color color = GetColor();
    // Multiplies the two alphas, so that fading the label fades its outline and its tinted letters
    // too.
    const auto faded = [&color](Color other) { return other.WithAlpha(other.A * color.A); };

    // All outlines go first, so that none covers a neighbouring letter.
    if (_outline > 0) {
        for (const PlacedGlyph& glyph : block.Glyphs) painter.Write(glyph, origin, faded(_outlineColor), _outline);
    }
    for (const PlacedGlyph& glyph : block.Glyphs) {
        painter.Write(glyph, origin, glyph.Tint ? faded(*glyph.Tint) : color, 0);
    }
    if (_isCaretShown) {
        // The caret shrinks along with the text: size 40 at a scale of 0.75 makes it 30 high.
        const float size = _style.Size * block.Scale;
        painter.UsePlainWhite();
        painter.Fill(Rect::FromSize(origin + block.End + kCaret.Min * size, kCaret.Size() * size), color);
    }
}

}  // namespace ironwake
