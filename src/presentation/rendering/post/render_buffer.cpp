/*
 * Sizes render targets as a share of a picture, and replaces a buffer's texture only when that
 * size changes.
 */
#include "presentation/rendering/post/render_buffer.h"

#include <algorithm>

namespace ironwake {

PixelSize Downsampled(PixelSize size, float share) {
    const auto scaled = [share](int length) {
        return std::max(static_cast<int>(share * static_cast<float>(length)), 1);
    };
    return {scaled(size.Width), scaled(size.Height)};
}

bool RenderBuffer::RefreshRT(int width, int height) {
    const PixelSize size = Downsampled({width, height}, Downsample);
    // Only sizes are compared: a new Format or RequireDepth alone keeps the old texture.
    if (_RenderTexture && _RenderTexture->Size() == size) return false;

    _RenderTexture =
        RenderTexture::Temporary({.Size = size, .DepthBits = RequireDepth ? kDepthBits : 0, .Format = Format});
    return true;
}

}  // namespace ironwake
