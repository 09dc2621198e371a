#pragma once

#include <vector>

#include "engine/render/ribbons/ribbon_renderer.h"

namespace ironwake {

// A ribbon through given points: a beam, an aiming line.
class LineRenderer final : public RibbonRenderer {
public:
    static void Fields(auto& self, auto&& field) {
        RibbonRenderer::Fields(self, field);
        field("points", self.Points);
        field("localSpace", self.LocalSpace);
        field("startColor", self.StartColor);
        field("endColor", self.EndColor);
    }

    std::vector<Vec3> Points{Vec3(0), Vec3(0)};
    // Otherwise the points are in the world.
    bool LocalSpace = false;
    Color StartColor = kWhite;
    Color EndColor = kWhite;

private:
    bool IsEmpty() const override { return Points.size() < 2; }
    std::vector<Knot> Knots() const override;
    Color ColorAt(float fraction) const override { return Lerp(StartColor, EndColor, fraction); }
};

}  // namespace ironwake
