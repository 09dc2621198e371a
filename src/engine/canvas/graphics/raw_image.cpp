/*
 * Paints a texture stretched over the rectangle, fitted inside it or cropped to cover it, and the
 * bare colour when there is no texture.
 */
#include "engine/canvas/graphics/raw_image.h"

#include "engine/assets/component_type.h"
#include "engine/render/gpu/texture.h"

namespace ironwake {

REGISTER_COMPONENT(RawImage);

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
    MarkStale();
}

void RawImage::Paint(Painter& painter, const Rect& rect) {
    if (!_texture || rect.IsEmpty()) return painter.Fill(rect, GetColor());

    const Vec2 size(_texture->Size().Width, _texture->Size().Height);
    painter.Use(_texture);
    // Crops by texture coordinates: a 200 by 100 texture in a square gives the ratio 1 to 2, so
    // half its width shows.
    if (_covers) return painter.Fill(rect, GetColor(), FitInside({Vec2(0), Vec2(1)}, rect.Size() / size));
    painter.Fill(_keepsAspect ? FitInside(rect, size) : rect, GetColor());
}

}  // namespace ironwake
