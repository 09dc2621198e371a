/*
 * Draws a line through a list of points as separate strokes. Paint cuts each stretch between
 * neighbouring points into dashes, and PaintStroke turns each dash into three quads side by side.
 * Fewer than two points draw nothing.
 */
#include "engine/canvas/graphics/ui_line.h"

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(UiLine);

void UiLine::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    MarkStale();
}

void UiLine::Paint(Painter& painter, const Rect&) {
    for (size_t i = 1; i < _points.size(); ++i) {
        const Vec2 from = _points[i - 1];
        const Vec2 to = _points[i];
        const float length = Distance(from, to);
        // A solid line is a single dash as long as the stretch. Dashes begin afresh at every
        // point.
        const float dash = _dash > 0 ? _dash : length;
        // A negative gap cannot make the step shorter than a dash. A length of 40 with dashes of
        // 10 and gaps of 12 starts them at 0 and 22. Two equal points skip the loop, and with it
        // the division by zero.
        for (float start = 0; start < length; start += std::max(dash + _gap, dash)) {
            PaintStroke(painter, Lerp(from, to, start / length), Lerp(from, to, (start + dash) / length));
        }
    }
}

// A solid core between two edges that fade over one pixel.
void UiLine::PaintStroke(Painter& painter, Vec2 from, Vec2 to) const {
    const Vec2 across = Normalized(Vec2(from.y - to.y, to.x - from.x));
    // The fades straddle the nominal edge: a thickness of 4 with pixels of 1 is solid to 1.5 and
    // clear at 2.5. A line thinner than a pixel has no core, only the fades.
    const float core = std::max(_thickness - painter.PixelWidth(), 0.0f) / 2;
    const float edge = core + painter.PixelWidth();
    const Color solid = GetColor();
    const Color clear = solid.WithAlpha(0);
    const std::pair<float, Color> stops[] = {{-edge, clear}, {-core, solid}, {core, solid}, {edge, clear}};
    for (size_t i = 1; i < std::size(stops); ++i) {
        const auto [left, leftColor] = stops[i - 1];
        const auto [right, rightColor] = stops[i];
        painter.Quad({{{from + across * left, leftColor},
                       {to + across * left, leftColor},
                       {to + across * right, rightColor},
                       {from + across * right, rightColor}}});
    }
}

}  // namespace ironwake
