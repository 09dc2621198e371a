#pragma once

#include "engine/canvas/drawing/sprite.h"
#include "engine/canvas/graphics/graphic.h"

namespace ironwake {

// The way in which a partly filled image grows. The round ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

// A tinted sprite, or without one a plain rectangle. A sprite that has a border is nine-sliced.
class Image final : public Graphic {
public:
    static void Fields(auto& self, auto&& field) {
        Graphic::Fields(self, field);
        field("sprite", self._sprite);
        field("keepAspect", self._keepsAspect);
        field("tiled", self._isTiled);
        field("spriteScale", self._spriteScale);
        field("fill", self._fill);
        field("fillAmount", self._fillAmount);
    }

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    float FillAmount() const { return _fillAmount; }
    // Clamped to [0, 1]; 0 / 0 counts as empty.
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    std::optional<float> PreferredWidth() override;
    std::optional<float> PreferredHeight(float width) override;

private:
    void Paint(Painter& painter, const Rect& rect) override;
    void ReadAhead(const Atlas& atlas) const override;
    bool HasChangedUnannounced() const override { return _fillAmount != _paintedFillAmount; }

    bool HasNaturalSize() const { return _sprite && !_sprite->IsSliced() && !_isTiled; }
    void PaintBar(Painter& painter, Rect rect) const;
    void PaintPie(Painter& painter, const Rect& rect) const;
    void PaintWhole(Painter& painter, const Rect& rect) const;
    void PaintSliced(Painter& painter, const Rect& rect) const;
    void PaintTiled(Painter& painter, const Rect& rect) const;

    std::shared_ptr<Sprite> _sprite;
    bool _keepsAspect = false;
    bool _isTiled = false;
    // Of a border, a tile, or the size that the image asks for in a layout.
    float _spriteScale = 1;
    FillDirection _fill = FillDirection::Right;
    float _fillAmount = 1;
    float _paintedFillAmount = 1;
};

}  // namespace ironwake
