/*
 * Paints a veil with a soft, rounded hole and lets touches through that hole. Paint and Catches
 * both take the hole from Hole and its rounding from RadiusOf, so what is seen and what is touched
 * agree. The veil is built from rings of quads between spokes round the hole, and the painted hole
 * is remembered so that a later move of its target can be noticed.
 */
#include "engine/canvas/graphics/cutout.h"

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(Cutout);

namespace {

constexpr int kStepsPerCorner = 20;
// The soft edge is so many rings, which together ease in and out.
constexpr int kFadeRings = 4;

// A line that leaves a rounded rectangle at right angles, from the centre of one of its corners.
struct Spoke {
    Vec2 Hub;
    Vec2 Direction;

    Vec2 At(float distance) const { return Hub + Direction * distance; }
};

// Each corner gets 21 spokes over a quarter turn, both ends included. The last of one corner and
// the first of the next point the same way from different hubs, so the quad between them forms a
// straight side.
std::vector<Spoke> SpokesAround(const Rect& core) {
    const Vec2 hubs[] = {core.Max, {core.Min.x, core.Max.y}, core.Min, {core.Max.x, core.Min.y}};
    std::vector<Spoke> spokes;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const float angle = static_cast<float>(corner * kStepsPerCorner + step) * kPi / (2 * kStepsPerCorner);
            spokes.push_back({hubs[corner], {std::cos(angle), std::sin(angle)}});
        }
    }
    return spokes;
}

void PaintRing(Painter& painter, const std::vector<Spoke>& spokes, float inner, Color innerColor, float outer,
               Color outerColor) {
    for (size_t i = 0; i < spokes.size(); ++i) {
        const Spoke& first = spokes[i];
        // Wraps round to the first spoke, which closes the ring.
        const Spoke& second = spokes[(i + 1) % spokes.size()];
        painter.Quad({{{first.At(inner), innerColor},
                       {first.At(outer), outerColor},
                       {second.At(outer), outerColor},
                       {second.At(inner), innerColor}}});
    }
}

Rect CoreOf(const Rect& hole, float radius) {
    return {hole.Min + radius, hole.Max - radius};
}

}  // namespace

Rect Cutout::Hole() const {
    if (!_hole || !_hole->Object().IsActiveInHierarchy()) return {};
    // Goes by way of the screen, since the two objects may have different parents.
    const Rect onScreen = Placement::Of(_hole->Object().LocalToWorld()).ToScreen(_hole->PlacedRect());
    const Placement own = Placement::Of(Object().LocalToWorld());
    return {own.ToLocal(onScreen.Min), own.ToLocal(onScreen.Max)};
}

float Cutout::RadiusOf(const Rect& hole) const {
    // At least as large as the softness, so that the fade has room, but at most half the shorter
    // side. With the corner radius left out, a 100 by 60 hole gets 30.
    return std::min({std::max(_cornerRadius, _softness), hole.Width() / 2, hole.Height() / 2});
}

bool Cutout::Catches(Vec2 localPoint) const {
    const Rect hole = Hole();
    if (hole.IsEmpty()) return RaycastTarget;
    const float radius = RadiusOf(hole);
    const Rect core = CoreOf(hole, radius);
    // The rounded hole is the set of points within the radius of its core, so the distance to the
    // nearest core point decides.
    return RaycastTarget && Distance(localPoint, glm::clamp(localPoint, core.Min, core.Max)) > radius;
}

void Cutout::Paint(Painter& painter, const Rect& rect) {
    const Rect hole = _paintedHole = Hole();
    const Color color = GetColor();
    if (hole.IsEmpty()) return painter.Fill(rect, color);

    const float radius = RadiusOf(hole);
    const float softness = Clamp(_softness, painter.PixelWidth(), radius);
    const std::vector<Spoke> spokes = SpokesAround(CoreOf(hole, radius));
    // Ring 0 is the innermost. With radius 30 and softness 20 the rings lie at 10, 15, 20, 25 and
    // 30.
    const auto distanceAt = [&](int ring) { return radius - softness * (1 - static_cast<float>(ring) / kFadeRings); };
    const auto colorAt = [&](int ring) {
        return color.WithAlpha(SmoothStep(0, color.A, static_cast<float>(ring) / kFadeRings));
    };

    // The outermost ring reaches past the rectangle and relies on this to be trimmed.
    painter.KeepInside(rect);
    for (int ring = 0; ring < kFadeRings; ++ring) {
        PaintRing(painter, spokes, distanceAt(ring), colorAt(ring), distanceAt(ring + 1), colorAt(ring + 1));
    }
    // Far enough to pass the rectangle's furthest corner, wherever the hole lies.
    const float beyondTheVeil = radius + Length(rect.Size()) + Distance(rect.Center(), hole.Center());
    PaintRing(painter, spokes, radius, color, beyondTheVeil, color);
}

}  // namespace ironwake
