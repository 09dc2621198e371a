#pragma once

#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/text/text_layout.h"

namespace ironwake {

// A text, with <b>, <size> and <color> tags. It wraps, and shrinks when it would not fit its rectangle.
// Touches pass through it unless it is made a raycast target.
class Label final : public Graphic {
public:
    Label() { RaycastTarget = false; }

    static void Fields(auto& self, auto&& field) {
        Graphic::Fields(self, field);
        field("text", self._text);
        field("font", self._style.Family);
        field("size", self._style.Size);
        field("bold", self._style.IsBold);
        field("align", self._alignment);
        field("wrap", self._style.Wraps);
        field("minSize", self._minSize);
        field("padding", self._padding);
        field("lineHeight", self._style.LineHeight);
        field("tracking", self._style.Tracking);
        field("outline", self._outline);
        field("outlineColor", self._outlineColor);
        field("richText", self._isRichText);
    }

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    // As the player reads it.
    std::string PlainText() const { return _isRichText ? WithoutTags(_text) : _text; }
    void SetRichText(bool isRichText);

    float FontSize() const { return _style.Size; }
    void SetFontSize(float size);
    void SetAlignment(Alignment alignment);
    // Draws a bar after the last character.
    void SetCaretShown(bool isShown);

    // The text as it is set in the rectangle, from the bottom-left corner of its padding.
    const TextBlock& Block();
    // Around the capitals and digits, in the object's own coordinates.
    Rect InkRect();
    std::optional<char32_t> MissingCharacter() { return Measured().MissingCharacter(); }

    std::optional<float> PreferredWidth() override;
    std::optional<float> PreferredHeight(float width) override;

private:
    void Paint(Painter& painter, const Rect& rect) override;

    const TextLayout& Measured();
    void MarkTextChanged();

    std::string _text;
    TextStyle _style;
    Alignment _alignment;
    // Two thirds of the size, when left out.
    std::optional<float> _minSize;
    Edges _padding;
    float _outline = 0;
    Color _outlineColor = kBlack.WithAlpha(0.8f);
    bool _isRichText = true;
    bool _isCaretShown = false;

    std::optional<TextLayout> _layout;
    std::optional<TextBlock> _block;
    Vec2 _blockBox{0};
};

}  // namespace ironwake
