#pragma once

#include "engine/math/rect.h"

namespace ironwake {

struct FieldSource;

// A thickness on each side of a rectangle: margins, padding, or a sprite's frame.
struct Edges {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    bool operator==(const Edges&) const = default;

    Vec2 Total() const { return {Left + Right, Bottom + Top}; }
    Edges Scaled(float factor) const { return {Left * factor, Bottom * factor, Right * factor, Top * factor}; }
    Rect Inside(const Rect& rect) const { return {rect.Min + Vec2(Left, Bottom), rect.Max - Vec2(Right, Top)}; }
};

// One number for all sides, [horizontal, vertical], [left, bottom, right, top], or some of the sides by name.
void ReadField(const FieldSource& source, Edges& edges);

}  // namespace ironwake
