/*
 * Turns the given points into ribbon knots in the world, measured along their length.
 */
#include "engine/render/ribbons/line_renderer.h"

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(LineRenderer);

std::vector<RibbonRenderer::Knot> LineRenderer::Knots() const {
    std::vector<Knot> knots;
    float length = 0;
    for (const Vec3& point : Points) {
        const Vec3 position = LocalSpace ? Object().TransformPoint(point) : point;
        if (!knots.empty()) length += Distance(knots.back().Position, position);
        knots.push_back({position, 0, length});
    }
    // Fractions need the total length, hence a second pass: mileages 0, 1 and 4 give 0, 0.25 and
    // 1.
    for (Knot& knot : knots) knot.Fraction = InverseLerp(0, length, knot.Mileage);
    return knots;
}

}  // namespace ironwake
