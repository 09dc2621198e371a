/*
 * Turns rectangles, quads and glyphs into screen vertices, four to a quad. Shapes are brought to
 * screen coordinates, on the pixel grid where the placement allows it, and end in Emit, which cuts
 * them and hands the corners to ToVertex for their colour and texture coordinates. The picture in
 * use, the cuts and the additive flag are state that applies to the shapes that follow, so they
 * must be set before the shape is drawn. The mesh belongs to the caller and is emptied by the
 * constructor.
 */
#include "engine/canvas/drawing/painter.h"

#include "engine/canvas/drawing/atlas.h"
#include "engine/canvas/text/text_layout.h"

namespace ironwake {

namespace {

using Corner = Painter::Corner;

// A glyph on the pixel grid starts at one of so many places within a pixel, which keeps the spacing even.
constexpr float kShiftsPerPixel = 3;
// A glyph that is being scaled or turned is drawn from one of so many sizes in each doubling.
constexpr float kSizesPerOctave = 3;
// Caps the size asked of the atlas; a larger glyph is drawn from a picture of this size and
// stretched.
constexpr float kLargestGlyph = 384;

// The corners go round the rectangle, as Quad and the cutting in Emit expect, not row by row.
std::array<Corner, 4> CornersOf(const Rect& rect, const Rect& uv, Color color) {
    const auto corner = [&](Vec2 fraction) { return Corner{rect.PointAt(fraction), color, uv.PointAt(fraction)}; };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

Corner Between(const Corner& from, const Corner& to, float t) {
    return {Lerp(from.Position, to.Position, t), Lerp(from.Tint, to.Tint, t), Lerp(from.Uv, to.Uv, t)};
}

// Walks round a convex polygon, keeping the corners on the inner side and adding one where an edge
// crosses the line. The result is convex too, and empty if nothing is left.
std::vector<Corner> CutPolygon(const std::vector<Corner>& polygon, Vec2 normal, float distance) {
    std::vector<Corner> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = Dot(from.Position, normal) - distance;
        const float toDepth = Dot(to.Position, normal) - distance;
        if (fromDepth >= 0) kept.push_back(from);
        // The depths lie on different sides here, so the divisor is not zero. Depths of 3 and -1
        // put the new corner at 3 / 4 of the way.
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

float RoundToQuarter(float value) {
    return std::round(value * 4) / 4;
}

bool IsPlainScale(const Placement& place, float scale) {
    constexpr float kTolerance = 0.001f;
    return Distance(place.AxisX, Vec2(scale, 0)) < kTolerance && Distance(place.AxisY, Vec2(0, scale)) < kTolerance;
}

}  // namespace

// The four sides of the clip come first in the list, because KeepEverything shortens it to just
// these. The far sides are negated to fit the one test: x <= 100 becomes -x >= -100.
Painter::Painter(const PaintContext& context, Atlas& atlas, CanvasMesh& mesh)
    : _context(context),
      _atlas(atlas),
      _mesh(mesh),
      _scale(context.Place.Scale()),
      _isOnGrid(IsPlainScale(context.Place, context.CanvasScale)),
      _cuts{{{1, 0}, context.Clip.Min.x},
            {{0, 1}, context.Clip.Min.y},
            {{-1, 0}, -context.Clip.Max.x},
            {{0, -1}, -context.Clip.Max.y}} {
    _mesh.Vertices.clear();
    _mesh.HasStraightAlpha = false;
    UsePlainWhite();
}

void Painter::UsePlainWhite() {
    Use(_atlas.White());
}

void Painter::Use(const std::shared_ptr<Sprite>& sprite, float scale) {
    Use(_atlas.Place(sprite, scale * _scale));
}

void Painter::Use(const std::shared_ptr<Texture>& texture) {
    Use(AtlasRegion{texture, {Vec2(0), Vec2(1)}, {}});
    _mesh.HasStraightAlpha = true;
}

void Painter::Use(const AtlasRegion& region) {
    // Without a page, Emit drops the shapes that follow, while the mesh keeps the picture it had.
    _hasPicture = region.Page != nullptr;
    if (_hasPicture) _mesh.Picture = region.Page;
    _uv = region.Uv;
}

void Painter::KeepLeftOf(Vec2 from, Vec2 to) {
    const Vec2 start = _context.Place.ToScreen(from);
    const Vec2 along = _context.Place.ToScreen(to) - start;
    // A quarter turn of the direction points to its left: along (1, 0) the normal is (0, 1), which
    // keeps what is above. A mirrored placement swaps left and right, so the sign of its
    // determinant turns the normal back.
    const Vec2 normal = Vec2(-along.y, along.x) * Sign(_context.Place.Determinant());
    _cuts.push_back({normal, Dot(start, normal)});
}

// Four lines that run round the rectangle with its inside on their left; in order they keep what
// is above the bottom, right of the left side, below the top and left of the right side.
void Painter::KeepInside(const Rect& rect) {
    KeepLeftOf(rect.Min, rect.Min + Vec2(1, 0));
    KeepLeftOf(rect.Min, rect.Min - Vec2(0, 1));
    KeepLeftOf(rect.Max, rect.Max - Vec2(1, 0));
    KeepLeftOf(rect.Max, rect.Max + Vec2(0, 1));
}

void Painter::Fill(const Rect& rect, Color color, const Rect& uv) {
    if (rect.IsEmpty()) return;
    if (!_isOnGrid) return Quad(CornersOf(rect, uv, color));

    // Rounds the edges rather than the size, so that neighbours sharing an edge at 10.4 both put
    // it at 10 and leave no gap.
    Rect pixels{glm::round(_context.Place.ToScreen(rect.Min)), glm::round(_context.Place.ToScreen(rect.Max))};
    // A hairline must not vanish in a small window.
    if (uv.Size() == Vec2(1)) pixels.Max = glm::max(pixels.Max, pixels.Min + 1.0f);
    Emit(CornersOf(pixels, uv, color));
}

// Nine fills between four stops on each axis. Neighbouring pieces share their stops and so still
// meet after rounding. A piece that shows just part of the picture is not widened to a pixel by
// Fill, and may round away to nothing instead of overlapping the next.
void Painter::FillSliced(const Rect& rect, const Edges& border, const Edges& uvBorder, Color color) {
    const Rect whole{Vec2(0), Vec2(1)};
    const Rect inner = border.Inside(rect);
    const Rect innerUv = uvBorder.Inside(whole);
    const Vec2 stops[] = {rect.Min, inner.Min, inner.Max, rect.Max};
    const Vec2 uvs[] = {whole.Min, innerUv.Min, innerUv.Max, whole.Max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            Fill({{stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y}}, color,
                 {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
        }
    }
}

void Painter::Quad(const std::array<Corner, 4>& corners) {
    std::array<Corner, 4> onScreen = corners;
    for (Corner& corner : onScreen) corner.Position = _context.Place.ToScreen(corner.Position);
    Emit(onScreen);
}

void Painter::Write(const PlacedGlyph& glyph, Vec2 origin, Color color, float outline) {
    const Rect whole{Vec2(0), Vec2(1)};
    const float pixels = glyph.Size * _scale;
    if (pixels < 1) return;

    if (_isOnGrid && pixels <= kLargestGlyph) {
        // The origin is rounded once for the glyphs that share it, and the pen is added
        // afterwards, so the spacing between them does not depend on where the text stands.
        const Vec2 pen = glm::round(_context.Place.ToScreen(origin)) + glyph.Pen * _scale;
        // Splits the pen into a whole pixel and a shift in thirds. At 10.4 there are 31 steps,
        // which give pixel 10 and shift 1/3; at 10.9 there are 33, which give pixel 11 and shift
        // 0.
        const float steps = std::round(pen.x * kShiftsPerPixel);
        const Vec2 pixel(std::floor(steps / kShiftsPerPixel), std::round(pen.y));
        const float shift = (steps - pixel.x * kShiftsPerPixel) / kShiftsPerPixel;
        const AtlasRegion& region =
            _atlas.Place(glyph.Shape, RoundToQuarter(pixels), shift, RoundToQuarter(outline * _scale));
        Use(region);
        return Emit(CornersOf({pixel + region.Bounds.Min, pixel + region.Bounds.Max}, whole, color));
    }

    // Rounds the size up to a step, so that a glyph growing smoothly asks the atlas for few sizes.
    // For 20 pixels the step is 13 and the size 21. Below the cap, the picture is shrunk rather
    // than enlarged.
    const float step = std::ceil(std::log2(pixels) * kSizesPerOctave);
    const float size = std::min(std::ceil(std::exp2(step / kSizesPerOctave)), kLargestGlyph);
    // The atlas measures in texels, so its bounds are multiplied by this to get back to the
    // graphic's units, and the outline is divided by it to go the other way.
    const float unitsPerTexel = glyph.Size / size;
    const AtlasRegion& region = _atlas.Place(glyph.Shape, size, 0, RoundToQuarter(outline / unitsPerTexel));
    const Vec2 pen = origin + glyph.Pen;
    Use(region);
    Quad(CornersOf({pen + region.Bounds.Min * unitsPerTexel, pen + region.Bounds.Max * unitsPerTexel}, whole, color));
}

void Painter::Emit(std::array<Corner, 4> onScreen) {
    if (!_hasPicture) return;
    bool isWhole = true;
    for (const Cut& cut : _cuts) {
        const auto cutOff = std::ranges::count_if(
            onScreen, [&cut](const Corner& corner) { return Dot(corner.Position, cut.Normal) < cut.Distance; });
        // A quad wholly beyond one line cannot be seen. One that is outside without being beyond a
        // single line passes this test, and is cut down to nothing below.
        if (cutOff == 4) return;
        isWhole &= cutOff == 0;
    }
    if (isWhole) {
        for (const Corner& corner : onScreen) _mesh.Vertices.push_back(ToVertex(corner));
        return;
    }

    std::vector<Corner> polygon(onScreen.begin(), onScreen.end());
    for (const Cut& cut : _cuts) polygon = CutPolygon(polygon, cut.Normal, cut.Distance);
    // A fan of quads; when a triangle is left over, its last corner counts twice.
    for (size_t i = 1; i + 1 < polygon.size(); i += 2) {
        // Five corners make the quads 0, 1, 2, 3 and 0, 3, 4, 4. Fewer than three corners make
        // none.
        for (const size_t index : {size_t{0}, i, i + 1, std::min(i + 2, polygon.size() - 1)}) {
            _mesh.Vertices.push_back(ToVertex(polygon[index]));
        }
    }
}

CanvasVertex Painter::ToVertex(const Corner& corner) const {
    const Color color = corner.Tint * _context.Tint;
    const float alpha = Clamp01(color.A);
    // Additive colours keep their premultiplied strength but get an alpha of zero, so
    // premultiplied blending adds them without dimming what is below.
    const Color premultiplied = (color * alpha).WithAlpha(_isAdditive ? 0 : alpha);
    return {corner.Position, _uv.PointAt(corner.Uv), PackedColor::From(premultiplied)};
}

// Takes the smaller of the two scales: a 50 by 50 shape in a 200 by 100 rectangle could grow by 4
// or 2, and becomes 100 by 100.
Rect FitInside(const Rect& rect, Vec2 shape) {
    const Vec2 scale = rect.Size() / shape;
    return Rect::FromCenter(rect.Center(), shape * std::min(scale.x, scale.y));
}

}  // namespace ironwake
