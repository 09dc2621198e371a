#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/render/gpu/render_state.h"
#include "engine/render/gpu/render_texture.h"
#include "engine/render/gpu/vertex_buffer.h"
#include "engine/render/materials/material.h"

namespace ironwake {

class ShaderProgram;

struct DrawOptions {
    int FirstIndex = 0;
    // All that follow the first, when none.
    std::optional<int> IndexCount{};
    int Pass = 0;
    // Values for this draw alone, which hold over the material's.
    const PropertyBlock* Properties = nullptr;
    // In place of the material's shader, and of the shader's state.
    Shader* ReplacementShader = nullptr;
    std::optional<RenderState> State{};
    // Front faces are wound clockwise, unless the geometry is seen in a mirror.
    bool IsMirrored = false;
    // Defines SKINNED for the shader.
    bool IsSkinned = false;
};

struct DrawStatistics {
    int DrawCalls = 0;
    int Triangles = 0;
    // The costly firsts, which a steady frame rate must keep out of play.
    int ProgramsCompiled = 0;
    int TexturesUploaded = 0;
    // The whole frame's drawing, finishing included; set once it is on the screen.
    double Milliseconds = 0;
};

// The one door to OpenGL: `Global<GraphicsDevice>()`. It remembers the context's state and sends only changes.
// Asking for it opens the window, so only code that is drawing may ask.
class GraphicsDevice {
public:
    GraphicsDevice();
    ~GraphicsDevice();

    // Whether the processor does the graphics card's work, which makes every pixel dear.
    bool IsSoftware() const { return _isSoftware; }

    // Where clears and draws go: the whole of a render texture, or of the screen when null. Ends any clipping.
    void SetTarget(RenderTexture* target);
    RenderTexture* Target() const { return _target; }
    PixelSize TargetSize() const { return _targetSize; }
    void SetClip(std::optional<PixelRect> clip);

    // Clears the depth, and the colour when one is given.
    void Clear(std::optional<Color> color);
    void Draw(VertexBuffer& geometry, const Material& material, const DrawOptions& options = {});
    // Covers `destination`, which becomes the target, with `source`: as it is, or as a material's "_MainTex".
    void Blit(const std::shared_ptr<Texture>& source, RenderTexture* destination);
    void Blit(const std::shared_ptr<Texture>& source, RenderTexture* destination, const Material& material,
              int pass = 0);

    // Sends a texture's pixels to the graphics card now, so that its first draw need not wait for them.
    void Prepare(Texture& texture);

    // What `source`, which becomes the target, holds now. The screen reads as opaque.
    Bitmap ReadPixels(RenderTexture* source);

    // Counted since the frame began.
    DrawStatistics Statistics;

private:
    friend class RenderTexture;

    static constexpr int kTextureUnits = 16;

    // A framebuffer that goes while it is bound leaves the screen as the target.
    void Forget(const RenderTexture& texture);

    void Apply(const RenderState& state);
    void ApplyWinding(bool isMirrored);
    void ApplyUniforms(ShaderProgram& program, const Shader& shader, const Material& material,
                       const PropertyBlock* overrides);
    void BindTexture(int unit, Texture& texture);
    void Resolve(RenderTexture& source, RenderTexture* destination);
    void HandOverInBatches(int triangles);

    bool _isSoftware = false;
    int _pendingTriangles = 0;
    RenderTexture* _target = nullptr;
    PixelSize _targetSize;
    std::optional<PixelRect> _clip;
    std::optional<RenderState> _state;
    std::optional<bool> _isMirrored;
    uint64_t _program = 0;
    std::array<uint64_t, kTextureUnits> _textures{};
    VertexBuffer _screenTriangle;
    std::unique_ptr<Material> _copy;
};

}  // namespace ironwake
