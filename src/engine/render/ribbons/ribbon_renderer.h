#pragma once

#include <span>

#include "engine/math/curve.h"
#include "engine/render/renderer.h"

namespace ironwake {

enum class RibbonFacing {
    Camera,
    // Square to its object's forward axis: a wake lies flat when that points up or down.
    Forward,
};

// What trails and lines share: a strip through points, with the texture's u along it and v across.
class RibbonRenderer : public Renderer {
public:
    static void Fields(auto& self, auto&& field) {
        Renderer::Fields(self, field);
        field("width", self.WidthMultiplier);
        field("widthCurve", self.WidthCurve);
        field("maxApparentWidth", self.MaxApparentWidth);
        field("facing", self.Facing);
        field("tileLength", self.TileLength);
    }

    Bounds WorldBounds() const override;
    void Draw(DrawContext& context) const override;

    // In world units, whatever the object's scale, times the curve from the ribbon's start (0) to its end (1).
    float WidthMultiplier = 1;
    Curve WidthCurve = Curve::Constant(1);
    // Close to the eye it narrows, so that it is nowhere wider than this share of its distance.
    float MaxApparentWidth = kInfinity;
    RibbonFacing Facing = RibbonFacing::Camera;
    // The texture repeats every so many units; at 0 it is stretched over the whole length.
    float TileLength = 0;

protected:
    struct Knot {
        Vec3 Position;
        // Where the width curve and the colour are read.
        float Fraction;
        // The length of ribbon before it, counted from any fixed mark.
        float Mileage;
    };

    // In the world, in order of mileage.
    virtual std::vector<Knot> Knots() const = 0;
    virtual Color ColorAt(float fraction) const = 0;
};

}  // namespace ironwake
