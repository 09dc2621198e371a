#pragma once

#include <deque>

#include "engine/math/gradient.h"
#include "engine/render/ribbons/ribbon_renderer.h"

namespace ironwake {

// A ribbon along the way that its object has lately come: a tracer, a wake. Its width curve and colours start at the
// object; a stretched texture has u = 1 there, and a tiled one stays where it was laid. Disabling it clears it.
class TrailRenderer final : public RibbonRenderer {
public:
    static void Fields(auto& self, auto&& field) {
        RibbonRenderer::Fields(self, field);
        field("time", self.Lifetime);
        field("minVertexDistance", self.MinVertexDistance);
        field("color", self.ColorGradient);
    }

    // Starts afresh from where the object is now.
    void Clear();

    // Scaled seconds for which a place stays in the trail.
    float Lifetime = 1;
    float MinVertexDistance = 0.5f;
    Gradient ColorGradient;

private:
    struct Mark {
        Vec3 Position;
        double Time;
        float Mileage;
    };

    void OnDisable() override;
    void LateUpdate() override;
    bool IsEmpty() const override { return _marks.empty(); }
    std::vector<Knot> Knots() const override;
    Color ColorAt(float fraction) const override { return ColorGradient.Evaluate(fraction); }

    void FollowObject();
    void ShortenTail();

    // Oldest first. The last is the head, which moves with the object until it is far enough from the one before.
    std::deque<Mark> _marks;
};

}  // namespace ironwake
