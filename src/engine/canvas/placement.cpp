/*
 * Converts between an object's own coordinates and the screen by means of an origin and two axes,
 * which may be turned or scaled.
 */
#include "engine/canvas/placement.h"

namespace ironwake {

Rect Placement::ToScreen(const Rect& local) const {
    // Gives the upright box around a turned rectangle: 100 by 100 at 45 degrees takes about 141
    // each way.
    const Vec2 size = glm::abs(AxisX * local.Width()) + glm::abs(AxisY * local.Height());
    return Rect::FromCenter(ToScreen(local.Center()), size);
}

Vec2 Placement::ToLocal(Vec2 screen) const {
    const float determinant = Determinant();
    // Axes that span no area cannot be inverted, so the answer is a point far off.
    if (determinant == 0) return Vec2(std::numeric_limits<float>::max());
    const Vec2 offset = screen - Origin;
    return Vec2(offset.x * AxisY.y - offset.y * AxisY.x, offset.y * AxisX.x - offset.x * AxisX.y) / determinant;
}

}  // namespace ironwake
