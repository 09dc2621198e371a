/*
 * Draws geometry, clears, copies and reads back through one OpenGL context, and keeps a record of
 * the state last sent so that repeated state costs no call. A draw picks a shader variant, then
 * sends uniforms and textures, render state and winding, and last the indices. Blits are draws of
 * one large triangle, except that multisampled sources are resolved first. The record holds only
 * while all changes to this state go through these methods; programs and textures are recorded by
 * serial, as OpenGL may reuse a deleted name.
 */
#include "engine/render/gpu/graphics_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/globals.h"
#include "engine/platform/window.h"
#include "engine/render/gpu/shader_program.h"

namespace ironwake {
namespace {

const ShaderProperty kMainTex("_MainTex");
const ShaderProperty kMainTexTexelSize("_MainTex_TexelSize");

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

// Alpha accumulates as coverage in every mode, so that a render texture can be laid over something else.
void ApplyBlend(BlendMode mode) {
    Switch(GL_BLEND, mode != BlendMode::Off);
    switch (mode) {
        case BlendMode::Off: break;
        case BlendMode::Alpha:
            // Alpha has factors of its own: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. With
            // the colour's factors it would give 0.25 + 0.25 = 0.5, and coverage would not grow.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

void ApplyCull(CullMode mode) {
    Switch(GL_CULL_FACE, mode != CullMode::Off);
    glCullFace(mode == CullMode::Front ? GL_FRONT : GL_BACK);
}

}  // namespace

GraphicsDevice::GraphicsDevice() : _screenTriangle({{VertexInput::Position, 2, 0}}) {
    Global<Window>().Open();
    _isSoftware = IsSoftwareRenderer();
    // Rows follow each other without padding. The default of 4 would read a row of three one-byte
    // pixels as four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // The long edge runs through (1, 1), so this one triangle covers the whole -1 to 1 square
    // without a seam down the middle.
    _screenTriangle.Set(std::vector<Vec2>{{-1, -1}, {-1, 3}, {3, -1}}, std::vector<uint32_t>{0, 1, 2});
    SetTarget(nullptr);
}

GraphicsDevice::~GraphicsDevice() {
    // Members are destroyed after this body, so the objects they hold already count as gone and
    // send no deletes to a context that is ending.
    GpuObject::AbandonAll();
}

void GraphicsDevice::SetTarget(RenderTexture* target) {
    // A framebuffer is made at first use, and again after its context has gone. Binding comes
    // first because the texture needs its storage before it can be attached.
    if (target && !target->_framebuffer) {
        BindTexture(0, *target);
        target->CreateFramebuffer(target->_texture.Name());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->_framebuffer.Name() : 0);
    _target = target;
    _targetSize = target ? target->Size() : Global<Window>().Size();
    glViewport(0, 0, _targetSize.Width, _targetSize.Height);
    SetClip(std::nullopt);
}

void GraphicsDevice::Forget(const RenderTexture& texture) {
    if (_target == &texture) _target = nullptr;
}

void GraphicsDevice::SetClip(std::optional<PixelRect> clip) {
    if (clip == _clip) return;
    _clip = clip;
    Switch(GL_SCISSOR_TEST, clip.has_value());
    // OpenGL refuses a negative side and would keep the old rectangle; a width of -5 becomes 0,
    // which clips everything away.
    if (clip) glScissor(clip->X, clip->Y, std::max(clip->Width, 0), std::max(clip->Height, 0));
}

// A clip that is set limits the clear too, since `glClear` obeys the scissor.
void GraphicsDevice::Clear(std::optional<Color> color) {
    Apply(RenderState{});  // The depth mask holds for clears too.
    if (color) glClearColor(color->R, color->G, color->B, color->A);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT);
}

void GraphicsDevice::Draw(VertexBuffer& geometry, const Material& material, const DrawOptions& options) {
    // With 300 indices and a first of 240, 60 are available, so a request for 90 draws 60. A first
    // index at or past the end draws nothing.
    const int available = geometry.IndexCount() - options.FirstIndex;
    const int count = std::min(options.IndexCount.value_or(available), available);
    if (count <= 0) return;

    Shader& shader = options.ReplacementShader ? *options.ReplacementShader : *material.GetShader();
    ShaderProgram* program = shader.Program(material.Keywords(), options.Pass, options.IsSkinned);
    if (!program) return;
    // The program must be in use before its uniforms are sent, because `glUniform` calls act on
    // the current program.
    if (std::exchange(_program, program->Serial()) != program->Serial()) program->Use();
    ApplyUniforms(*program, shader, material, options.Properties);
    Apply(options.State.value_or(shader.State()));
    ApplyWinding(options.IsMirrored);

    const bool isLines = geometry._topology == Topology::Lines;
    geometry.Bind();
    glDrawElements(isLines ? GL_LINES : GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(options.FirstIndex * sizeof(uint32_t)));
    ++Statistics.DrawCalls;
    if (!isLines) Statistics.Triangles += count / 3;
    if (_isSoftware) HandOverInBatches(count / 3);
}

// A software renderer transforms vertices on this thread, and its other threads fill no pixel until they are handed
// the work. Doing that every few thousand triangles keeps both busy.
void GraphicsDevice::HandOverInBatches(int triangles) {
    constexpr int kTrianglesInBatch = 4000;
    _pendingTriangles += triangles;
    // Three draws of 1500 reach 4500, so the third flushes. The count then restarts at 0, and the
    // 500 over are not carried on.
    if (_pendingTriangles < kTrianglesInBatch) return;

    _pendingTriangles = 0;
    glFlush();
}

void GraphicsDevice::Blit(const std::shared_ptr<Texture>& source, RenderTexture* destination) {
    auto* drawn = dynamic_cast<RenderTexture*>(source.get());
    // A multisampled texture has no storage to sample from. `Resolve` may call back here, but with
    // a single-sampled copy, so this branch is not taken twice.
    if (drawn && drawn->Layout().Samples > 1) return Resolve(*drawn, destination);

    if (!_copy) _copy = std::make_unique<Material>(Shader::Find("Hidden/Copy"));
    Blit(source, destination, *_copy);
}

void GraphicsDevice::Blit(const std::shared_ptr<Texture>& source, RenderTexture* destination, const Material& material,
                          int pass) {
    PropertyBlock properties;
    if (source) {
        const Vec2 size(source->Size().Width, source->Size().Height);
        properties.SetTexture(kMainTex, source);
        // A 200 by 100 source gives (0.005, 0.01, 200, 100).
        properties.SetVector(kMainTexTexelSize, Vec4(1.0f / size, size));
    }
    // Only the blend comes from the shader. Depth and culling are off so that nothing already in
    // the destination can hide the triangle.
    const RenderState overlay{
        .Blend = material.GetShader()->State().Blend, .Cull = CullMode::Off, .DepthTest = false, .DepthWrite = false};
    SetTarget(destination);
    Draw(_screenTriangle, material, {.Pass = pass, .Properties = &properties, .State = overlay});
}

Bitmap GraphicsDevice::ReadPixels(RenderTexture* source) {
    SetTarget(source);
    Bitmap bitmap(_targetSize);
    glReadPixels(0, 0, _targetSize.Width, _targetSize.Height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes.data());
    if (!source) {
        for (size_t alpha = 3; alpha < bitmap.Bytes.size(); alpha += 4) bitmap.Bytes[alpha] = 255;
    }
    return bitmap;
}

void GraphicsDevice::Apply(const RenderState& state) {
    // Until the first call `_state` is empty and all four settings are sent, whatever the context
    // started with.
    if (!_state || _state->Blend != state.Blend) ApplyBlend(state.Blend);
    if (!_state || _state->Cull != state.Cull) ApplyCull(state.Cull);
    if (!_state || _state->DepthTest != state.DepthTest) Switch(GL_DEPTH_TEST, state.DepthTest);
    if (!_state || _state->DepthWrite != state.DepthWrite) glDepthMask(state.DepthWrite);
    _state = state;
}

void GraphicsDevice::ApplyWinding(bool isMirrored) {
    // Empty at first, which equals neither value, so the first draw always sends its winding.
    if (std::exchange(_isMirrored, isMirrored) != isMirrored) glFrontFace(isMirrored ? GL_CCW : GL_CW);
}

void GraphicsDevice::ApplyUniforms(ShaderProgram& program, const Shader& shader, const Material& material,
                                   const PropertyBlock* overrides) {
    // Earlier blocks win: this draw's values, then the material's, the global ones and the
    // shader's defaults. A block that has the property ends the search even if its image is null,
    // and white then stands in.
    const PropertyBlock* const sources[] = {overrides, &material, &Shader::Globals(), &shader.Defaults()};
    for (ShaderProgram::Uniform& uniform : program.Uniforms) {
        const PropertyValue* value = nullptr;
        for (const PropertyBlock* source : sources) {
            if (source && !value) value = source->Find(uniform.Property);
        }
        if (uniform.TextureUnit) {
            BindTexture(*uniform.TextureUnit, value && value->Image ? *value->Image : *Texture::White());
        } else {
            uniform.Send(value ? std::span<const float>(value->Numbers) : std::span<const float>());
        }
    }
}

void GraphicsDevice::BindTexture(int unit, Texture& texture) {
    // Both tests are needed: a texture may still be bound here while its pixels have changed. A
    // unit of 16 or more makes `at` throw.
    if (texture.IsCurrent() && _textures.at(unit) == texture._texture.Serial()) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture._texture || texture._isEdited) ++Statistics.TexturesUploaded;
    texture.Bind();
    _textures.at(unit) = texture._texture.Serial();
}

void GraphicsDevice::Prepare(Texture& texture) {
    BindTexture(0, texture);
}

// Samples resolve only into a texture of the same format, which the screen need not be.
void GraphicsDevice::Resolve(RenderTexture& source, RenderTexture* destination) {
    const PixelSize size = source.Size();
    const RenderTextureLayout layout{.Size = size, .Format = source.Layout().Format};
    // The layout asked for has no depth and one sample, so a destination with a depth buffer also
    // goes through the temporary. The inner call gets exactly this layout and goes straight to the
    // copy.
    if (!destination || destination->Layout() != layout) {
        const auto resolved = RenderTexture::Temporary(layout);
        Resolve(source, resolved.get());
        return Blit(resolved, destination);
    }
    // This order matters: `SetTarget` binds the destination for both reading and drawing, and the
    // next line replaces only the reading side. It also ends any clip, which would cut the copy.
    SetTarget(destination);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source._framebuffer.Name());
    glBlitFramebuffer(0, 0, size.Width, size.Height, 0, 0, size.Width, size.Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace ironwake
