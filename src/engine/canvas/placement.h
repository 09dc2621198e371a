#pragma once

#include "engine/math/rect.h"

namespace ironwake {

// Where a widget's own coordinates lie on the screen: its world matrix, flattened.
struct Placement {
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    Vec2 Origin{0};

    static Placement Of(const Mat4& world) { return {Vec2(world[0]), Vec2(world[1]), Vec2(world[3])}; }

    bool operator==(const Placement&) const = default;

    Vec2 ToScreen(Vec2 local) const { return Origin + AxisX * local.x + AxisY * local.y; }
    // The upright rectangle around it.
    Rect ToScreen(const Rect& local) const;
    // Far outside any rectangle when the widget has been scaled to nothing.
    Vec2 ToLocal(Vec2 screen) const;

    // Negative when mirrored.
    float Determinant() const { return AxisX.x * AxisY.y - AxisX.y * AxisY.x; }
    float Scale() const { return std::max(Length(AxisX), Length(AxisY)); }
};

}  // namespace ironwake
