#pragma once

#include <memory>

#include "engine/render/gpu/render_texture.h"

namespace ironwake {

// A share of a picture's size, rounded down to whole pixels, of which there is at least one.
PixelSize Downsampled(PixelSize size, float share);

// A render target that an effect keeps from frame to frame, in proportion to the picture that it works on.
class RenderBuffer {
public:
    static constexpr int kDepthBits = 16;

    RenderBuffer() = default;
    RenderBuffer(bool requireDepth, RenderTextureFormat format, float downsample)
        : RequireDepth(requireDepth), Format(format), Downsample(downsample) {}

    bool RequireDepth = false;
    RenderTextureFormat Format = RenderTextureFormat::Default;
    float Downsample = 1;

    // None before the first refresh.
    const std::shared_ptr<ironwake::RenderTexture>& RenderTexture() const { return _RenderTexture; }

    // Answers whether the picture's size called for a new texture.
    bool RefreshRT(int width, int height);

private:
    std::shared_ptr<ironwake::RenderTexture> _RenderTexture;
};

}  // namespace ironwake
