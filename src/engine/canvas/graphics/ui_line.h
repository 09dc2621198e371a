#pragma once

#include "engine/canvas/graphics/graphic.h"

namespace ironwake {

// A smooth line, solid or dashed, through points in its object's own coordinates: a route on the map, or a branch
// of the skill tree.
class UiLine final : public Graphic {
public:
    UiLine() { RaycastTarget = false; }

    static void Fields(auto& self, auto&& field) {
        Graphic::Fields(self, field);
        field("points", self._points);
        field("thickness", self._thickness);
        field("dash", self._dash);
        field("gap", self._gap);
    }

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

private:
    void Paint(Painter& painter, const Rect& rect) override;
    void PaintStroke(Painter& painter, Vec2 from, Vec2 to) const;

    std::vector<Vec2> _points;
    float _thickness = 4;
    // The length of each dash; 0 for a solid line.
    float _dash = 0;
    float _gap = 12;
};

}  // namespace ironwake
