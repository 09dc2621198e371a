#pragma once

#include "engine/canvas/graphics/graphic.h"

namespace ironwake {

// A veil with a hole in it: the fog over the unexplored map, or the dimming around a tutorial's button. The hole
// follows another object's rectangle, and touches pass through it.
class Cutout final : public Graphic {
public:
    static void Fields(auto& self, auto&& field) {
        Graphic::Fields(self, field);
        field("hole", self._hole);
        field("cornerRadius", self._cornerRadius);
        field("softness", self._softness);
    }

    bool Catches(Vec2 localPoint) const override;

private:
    void Paint(Painter& painter, const Rect& rect) override;
    bool HasChangedUnannounced() const override { return Hole() != _paintedHole; }

    // In this object's coordinates; empty when there is none.
    Rect Hole() const;
    float RadiusOf(const Rect& hole) const;

    Ref<RectTransform> _hole;
    // As round as can be, when left out.
    float _cornerRadius = kInfinity;
    // How far into the hole the veil fades.
    float _softness = 32;
    Rect _paintedHole;
};

}  // namespace ironwake
