#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/canvas/edges.h"
#include "engine/canvas/placement.h"
#include "engine/math/color.h"
#include "engine/render/gpu/bitmap.h"

namespace ironwake {

class Atlas;
class Sprite;
class Texture;
struct AtlasRegion;
struct PlacedGlyph;

// In screen pixels, with a premultiplied colour.
struct CanvasVertex {
    Vec2 Position;
    Vec2 Uv;
    PackedColor Tint;
};

// What one graphic looks like on the screen.
struct CanvasMesh {
    // Four to a quad.
    std::vector<CanvasVertex> Vertices;
    std::shared_ptr<Texture> Picture;
    // True of every texture that the atlas has not prepared.
    bool HasStraightAlpha = false;
};

// What a widget inherits from those around it.
struct PaintContext {
    Placement Place;
    // The part of the screen that may be drawn on.
    Rect Clip;
    Color Tint = kWhite;
    // Pixels to a canvas unit.
    float CanvasScale = 1;

    bool operator==(const PaintContext&) const = default;
};

// Turns the shapes of one graphic, given in its own coordinates, into a mesh. Shapes are cut to the clip here rather
// than by the graphics card, so that a clipped list does not interrupt the batch.
class Painter {
public:
    struct Corner {
        Vec2 Position;
        Color Tint;
        // A fraction of the picture in use.
        Vec2 Uv{0};
    };

    Painter(const PaintContext& context, Atlas& atlas, CanvasMesh& mesh);

    // Chooses the picture of the shapes that follow, instead of plain white; a graphic has only one.
    // `scale` is how many canvas units one of the sprite's pixels will cover.
    void Use(const std::shared_ptr<Sprite>& sprite, float scale);
    void Use(const std::shared_ptr<Texture>& texture);
    void UsePlainWhite();
    // The shapes that follow brighten what is below them rather than cover it.
    void SetAdditive(bool isAdditive) { _isAdditive = isAdditive; }

    // The shapes that follow keep only what lies to the left of this line, and of those given before.
    void KeepLeftOf(Vec2 from, Vec2 to);
    void KeepInside(const Rect& rect);
    void KeepEverything() { _cuts.resize(kClipCuts); }

    void Fill(const Rect& rect, Color color, const Rect& uv = {Vec2(0), Vec2(1)});
    // Stretches the middle of the picture and keeps its frame: `border` in canvas units, `uvBorder` as fractions.
    void FillSliced(const Rect& rect, const Edges& border, const Edges& uvBorder, Color color);
    // The corners go round a convex shape.
    void Quad(const std::array<Corner, 4>& corners);
    // `origin` is the point from which the glyph's pen is measured; `outline` fattens it by so many units.
    void Write(const PlacedGlyph& glyph, Vec2 origin, Color color, float outline);

    // One screen pixel in the graphic's units.
    float PixelWidth() const { return 1 / _scale; }

private:
    // Points whose dot product with the normal is less than the distance are cut off.
    struct Cut {
        Vec2 Normal;
        float Distance;
    };
    static constexpr size_t kClipCuts = 4;

    void Use(const AtlasRegion& region);
    void Emit(std::array<Corner, 4> onScreen);
    CanvasVertex ToVertex(const Corner& corner) const;

    PaintContext _context;
    Atlas& _atlas;
    CanvasMesh& _mesh;
    float _scale;
    // Neither turned nor scaled within its canvas, so that its edges can lie on the pixel grid.
    bool _isOnGrid;
    bool _isAdditive = false;
    bool _hasPicture = false;
    Rect _uv;
    std::vector<Cut> _cuts;
};

// The largest rectangle of this shape in the middle of another.
Rect FitInside(const Rect& rect, Vec2 shape);

}  // namespace ironwake
