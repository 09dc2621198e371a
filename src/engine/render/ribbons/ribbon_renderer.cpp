/*
 * Turns the knots that a subclass supplies into bounds and a textured strip. Both ask for the
 * knots anew, so they follow the current state. A knot's fraction picks its width and colour,
 * while its mileage places the texture.
 */
#include "engine/render/ribbons/ribbon_renderer.h"

#include "engine/render/cameras/draw_context.h"

namespace ironwake {

Bounds RibbonRenderer::WorldBounds() const {
    const std::vector<Knot> knots = Knots();
    // Starts at a knot, since the object itself may be far from its ribbon.
    Bounds bounds = Bounds::FromCenter(knots.empty() ? Object().Position() : knots.front().Position, Vec3(0));
    for (const Knot& knot : knots) {
        const float width = std::abs(WidthMultiplier * WidthCurve.Evaluate(knot.Fraction));
        bounds.Encapsulate(Bounds::FromCenter(knot.Position, Vec3(width)));
    }
    return bounds;
}

void RibbonRenderer::Draw(DrawContext& context) const {
    const std::vector<Knot> knots = Knots();
    if (knots.size() < 2) return;

    MeshBuilder& builder = context.BeginGeometry();
    for (size_t i = 0; i < knots.size(); ++i) {
        const Knot& knot = knots[i];
        // The direction runs from the knot before to the knot after, which smooths bends; at
        // either end the knot itself stands in for the missing neighbour.
        const Vec3 run = knots[std::min(i + 1, knots.size() - 1)].Position - knots[i == 0 ? 0 : i - 1].Position;
        const Vec3 sight = Facing == RibbonFacing::Camera ? knot.Position - context.View.Position : Object().Forward();
        // With a share of 0.1, a knot 5 units from the eye is at most 0.5 wide.
        const float width = std::min(WidthMultiplier * WidthCurve.Evaluate(knot.Fraction),
                                     MaxApparentWidth * Distance(knot.Position, context.View.Position));
        const Vec3 across = Normalized(Cross(run, sight)) * width;
        const PackedColor color = PackedColor::From(ColorAt(knot.Fraction));
        // At a tile length of 2, mileage 5 gives u = 2.5, whatever the other knots do.
        const float u = TileLength > 0 ? knot.Mileage / TileLength
                                       : InverseLerp(knots.front().Mileage, knots.back().Mileage, knot.Mileage);
        // A seam down the middle keeps the texture from zigzagging where the ribbon tapers.
        for (const float v : {0.0f, 0.5f, 1.0f}) {
            builder.Vertices.push_back({.Position = knot.Position + across * (v - 0.5f), .Color = color, .Uv = {u, v}});
        }
    }
    builder.JoinGrid(3, static_cast<int>(knots.size()));
    context.DrawGeometry(*SharedMaterial);
}

}  // namespace ironwake
