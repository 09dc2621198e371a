#pragma once

#include <memory>

#include "engine/render/gpu/texture.h"

namespace ironwake {

enum class RenderTextureFormat { ARGB32, R8, R16, Default = ARGB32 };

struct FieldSource;

struct RenderTextureLayout {
    PixelSize Size;
    // 0, 16 or 24.
    int DepthBits = 0;
    RenderTextureFormat Format = RenderTextureFormat::Default;
    // Above 1, edges are multisampled; such a texture cannot be sampled, only copied with a plain blit.
    int Samples = 1;

    bool operator==(const RenderTextureLayout&) const = default;
};

// A texture that cameras and blits draw into.
class RenderTexture final : public Texture {
public:
    // Sides are at least one pixel long.
    explicit RenderTexture(const RenderTextureLayout& layout);
    ~RenderTexture() override;

    // One from the pool, with whatever it last held. It returns to the pool when its last holder lets go.
    static std::shared_ptr<RenderTexture> Temporary(const RenderTextureLayout& layout);
    // Frees pooled textures that have not been wanted for a while. Called once a drawn frame.
    static void TrimPool();
    static bool Supports(RenderTextureFormat format) { return format != RenderTextureFormat::R16; }

    const RenderTextureLayout& Layout() const { return _layout; }

private:
    friend class GraphicsDevice;

    void Upload() override;
    void CreateFramebuffer(unsigned textureName);
    GpuObject AttachRenderbuffer(unsigned attachment, unsigned format) const;

    RenderTextureLayout _layout;
    GpuObject _framebuffer;
    GpuObject _colorSamples;
    GpuObject _depth;
};

// A template describes a render texture of its own in place: `{"size": [1920, 1080], "depthBits": 24}`.
void ReadField(const FieldSource& source, std::shared_ptr<RenderTexture>& texture);

}  // namespace ironwake
