/*
 * Paints a sprite, or a plain colour, into a rectangle and tells the layout what size the sprite
 * would like. Paint settles the area and hands it to PaintWhole, PaintBar or PaintPie. The last
 * two set cuts on the painter and then come back to PaintWhole, which chooses between sliced,
 * tiled and stretched drawing. A new sprite marks both picture and layout as out of date, while a
 * new fill amount is noticed only by comparing it with the one last painted.
 */
#include "engine/canvas/graphics/image.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/drawing/atlas.h"

namespace ironwake {

REGISTER_COMPONENT(Image);

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    MarkStale();
    Frame().MarkLayoutDirty();
}

std::optional<float> Image::PreferredWidth() {
    return HasNaturalSize() ? std::optional(_sprite->Size().x * _spriteScale) : std::nullopt;
}

std::optional<float> Image::PreferredHeight(float width) {
    if (!HasNaturalSize()) return std::nullopt;
    // With the aspect kept, a 200 by 100 sprite given a width of 300 asks for 100 * 300 / 200 =
    // 150. Otherwise the given width plays no part.
    return _sprite->Size().y * (_keepsAspect ? width / _sprite->Size().x : _spriteScale);
}

void Image::Paint(Painter& painter, const Rect& rect) {
    // Noted before the early return, or an image emptied to 0 would go on reporting a change after
    // it was painted.
    _paintedFillAmount = _fillAmount;
    if (_fillAmount <= 0 || rect.IsEmpty()) return;

    const Rect area = _sprite && _keepsAspect ? FitInside(rect, _sprite->Size()) : rect;
    if (_fillAmount >= 1) return PaintWhole(painter, area);
    if (_fill == FillDirection::Clockwise || _fill == FillDirection::CounterClockwise) return PaintPie(painter, area);
    PaintBar(painter, area);
}

void Image::ReadAhead(const Atlas& atlas) const {
    if (_sprite) atlas.ReadAhead(_sprite);
}

void Image::PaintBar(Painter& painter, Rect rect) const {
    const int axis = _fill == FillDirection::Right || _fill == FillDirection::Left ? 0 : 1;
    const bool isForward = _fill == FillDirection::Right || _fill == FillDirection::Up;
    const auto withLength = [&](float length) {
        Rect part = rect;
        (isForward ? part.Max : part.Min)[axis] = isForward ? rect.Min[axis] + length : rect.Max[axis] - length;
        return part;
    };

    // A sliced bar keeps its rounded end for as long as there is room for one; any other is simply cut off.
    const float length = rect.Size()[axis] * _fillAmount;
    // With a border of 15 at both ends, a bar 200 long keeps its shape down to a length of 30. At
    // a fill of 0.1 it is painted 30 long and cut at 20. Without slicing the limit is infinite, so
    // the picture is painted at full length and cut.
    const float ends = _sprite && _sprite->IsSliced() ? _sprite->Border().Total()[axis] * _spriteScale : kInfinity;
    if (length >= ends) return PaintWhole(painter, withLength(length));
    painter.KeepInside(withLength(length));
    PaintWhole(painter, withLength(std::min(ends, rect.Size()[axis])));
}

// Cuts must leave a convex shape, so each half of the turn is painted by itself.
void Image::PaintPie(Painter& painter, const Rect& rect) const {
    const float turn = _fill == FillDirection::Clockwise ? 2 * kPi : -2 * kPi;
    // Share 0 points straight up and a clockwise quarter gives (1, 0), to the right.
    const auto rim = [&](float share) { return rect.Center() + Vec2(std::sin(share * turn), std::cos(share * turn)); };
    for (const float start : {0.0f, 0.5f}) {
        if (_fillAmount <= start) return;
        const float end = std::min(_fillAmount, start + 0.5f);
        // Lifts the cuts of the first half, which would leave nothing of the second. A fill of
        // 0.75 is painted as 0 to 0.5, then 0.5 to 0.75.
        painter.KeepEverything();
        // The wedge has to lie to the left of both lines, so start and end change places when the
        // turn runs the other way.
        painter.KeepLeftOf(rim(turn > 0 ? start : end), rect.Center());
        painter.KeepLeftOf(rect.Center(), rim(turn > 0 ? end : start));
        PaintWhole(painter, rect);
    }
}

void Image::PaintWhole(Painter& painter, const Rect& rect) const {
    if (_sprite && _sprite->IsSliced()) return PaintSliced(painter, rect);
    if (_sprite && _isTiled) return PaintTiled(painter, rect);
    if (_sprite) {
        const Vec2 scale = rect.Size() / _sprite->Size();
        // A sprite stretched unevenly passes on the larger scale: 100 by 100 drawn as 300 by 50
        // gives 3.
        painter.Use(_sprite, std::max(scale.x, scale.y));
    }
    painter.Fill(rect, GetColor());
}

// In a rectangle too small for the border all of it shrinks alike, so that round corners stay round.
void Image::PaintSliced(Painter& painter, const Rect& rect) const {
    const Edges& border = _sprite->Border();
    // The lower limit avoids a division by zero on an axis without a border. Borders of 20 and 20
    // in a width of 30 allow a scale of 0.75, so each becomes 15 wide.
    const Vec2 largestScale = rect.Size() / glm::max(border.Total(), Vec2(0.001f));
    const float scale = std::min({_spriteScale, largestScale.x, largestScale.y});
    const Vec2 size = _sprite->Size();
    painter.Use(_sprite, scale);
    painter.FillSliced(rect, border.Scaled(scale),
                       {border.Left / size.x, border.Bottom / size.y, border.Right / size.x, border.Top / size.y},
                       GetColor());
}

void Image::PaintTiled(Painter& painter, const Rect& rect) const {
    // At least one unit each way, since a step of zero would keep the loops below from ending.
    const Vec2 tile = glm::max(_sprite->Size() * _spriteScale, Vec2(1));
    painter.Use(_sprite, _spriteScale);
    // Tiles start at the bottom left and the last ones may stick out: a width of 250 takes three
    // tiles of 100, the third cut in half.
    painter.KeepInside(rect);
    for (float y = rect.Min.y; y < rect.Max.y; y += tile.y) {
        for (float x = rect.Min.x; x < rect.Max.x; x += tile.x) painter.Fill(Rect::FromSize({x, y}, tile), GetColor());
    }
}

}  // namespace ironwake
