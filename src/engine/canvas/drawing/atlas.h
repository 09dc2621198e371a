#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/canvas/drawing/sprite.h"
#include "engine/canvas/text/font.h"
#include "engine/math/rect.h"
#include "engine/render/gpu/texture.h"

namespace ironwake {

// Where a picture can be sampled. `Page` is null when there is nothing to draw.
struct AtlasRegion {
    std::shared_ptr<Texture> Page;
    Rect Uv;
    // Of a glyph: the pixels that it covers, measured from its pen.
    Rect Bounds;
};

// The one texture that holds the sprites and glyphs on screen, so that a whole screen is a single draw. Each is packed
// when first drawn, at about the size at which it is drawn: text stays sharp at any scale, and a plain bilinear
// lookup is all that a pixel costs. Pictures too large to share get a texture each.
class Atlas {
public:
    Atlas();
    ~Atlas();

    const AtlasRegion& White() const { return _white; }
    // `scale` is how many screen pixels one of the sprite's pixels covers.
    const AtlasRegion& Place(const std::shared_ptr<Sprite>& sprite, float scale);
    // Has a sprite that is not packed at any size decoded on another thread, ready for its first Place.
    void ReadAhead(const std::shared_ptr<Sprite>& sprite) const;
    // In pixels, as for Font::Rasterize.
    const AtlasRegion& Place(const Glyph& glyph, float size, float shift, float outline);

    // Something has found no room since the last Clear.
    bool IsFull() const { return _isFull; }
    // Forgets everything; regions handed out before are void.
    void Clear();
    // Clears, and makes more room if it may.
    void Grow();
    // Changes with every Clear.
    int Generation() const { return _generation; }
    // Lets go of the pictures read while this frame was painted, and of what the last Clear kept that is no longer
    // drawn. Until then each picture is read once, at whatever sizes it is drawn.
    void FinishFrame();

private:
    struct Packer;

    AtlasRegion Pack(const Bitmap& pixels);
    const Bitmap& ReadPixels(const std::shared_ptr<Sprite>& sprite);

    std::shared_ptr<Texture> _page;
    std::unique_ptr<Packer> _packer;
    AtlasRegion _white;
    std::map<std::pair<std::shared_ptr<Sprite>, int>, AtlasRegion> _sprites;
    std::map<std::pair<std::shared_ptr<Sprite>, int>, AtlasRegion> _unsharedBeforeClear;
    std::map<std::shared_ptr<Sprite>, Bitmap> _readThisFrame;
    std::map<std::tuple<const Font*, uint32_t, float, float, float>, AtlasRegion> _glyphs;
    bool _isFull = false;
    int _generation = 0;
};

}  // namespace ironwake
