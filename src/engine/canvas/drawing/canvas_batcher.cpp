/*
 * Gathers the meshes of a frame into one vertex list and draws it in batches. Add opens a batch or
 * extends the last one, Finish uploads the vertices with their indices, and Draw walks the batches
 * over that one buffer. Clear must come before the first Add of a new frame, and Finish after the
 * last, since the batches count quads in what Finish uploads.
 */
#include "engine/canvas/drawing/canvas_batcher.h"

#include "base/globals.h"
#include "engine/render/gpu/graphics_device.h"

namespace ironwake {

namespace {

constexpr uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr int kIndicesPerQuad = std::size(kQuadIndices);

}  // namespace

// The copy differs from the plain material by one keyword, so pictures with and without
// premultiplied alpha end up in separate batches.
CanvasBatcher::CanvasBatcher()
    : _plain(std::make_shared<Material>(Shader::Find("Canvas/Default"))),
      _plainForStraightAlpha(_plain->Copy()),
      _buffer({{VertexInput::Position, 2, offsetof(CanvasVertex, Position)},
               {VertexInput::Uv, 2, offsetof(CanvasVertex, Uv)},
               {VertexInput::Color, 4, offsetof(CanvasVertex, Tint), VertexAttribute::Type::UnitByte}}) {
    _plainForStraightAlpha->EnableKeyword("STRAIGHT_ALPHA");
}

void CanvasBatcher::Clear() {
    _batches.clear();
    _vertices.clear();
}

void CanvasBatcher::Add(const CanvasMesh& mesh, const std::shared_ptr<Material>& material) {
    if (mesh.Vertices.empty()) return;
    const auto& plain = mesh.HasStraightAlpha ? _plainForStraightAlpha : _plain;
    const auto& look = material ? material : plain;
    // Looks at the last batch alone, because joining an earlier one would change the drawing
    // order: pictures A, B, A make three batches.
    if (_batches.empty() || _batches.back().Picture != mesh.Picture || _batches.back().Look != look) {
        _batches.push_back({mesh.Picture, look});
    }
    _batches.back().QuadCount += static_cast<int>(mesh.Vertices.size() / 4);
    _vertices.insert(_vertices.end(), mesh.Vertices.begin(), mesh.Vertices.end());
}

void CanvasBatcher::Finish() {
    const size_t quadCount = _vertices.size() / 4;
    // Clear leaves the indices in place, as they depend on nothing but the quad's number. After a
    // frame of two quads there are 12, so a frame of three starts at quad 2 and adds 8, 9, 10, 8,
    // 10, 11. A smaller frame uploads just the first part.
    for (size_t quad = _indices.size() / kIndicesPerQuad; quad < quadCount; ++quad) {
        for (const uint32_t corner : kQuadIndices) _indices.push_back(static_cast<uint32_t>(quad * 4) + corner);
    }
    _buffer.Set(_vertices, std::span(_indices).first(quadCount * kIndicesPerQuad));
}

void CanvasBatcher::Draw() {
    GraphicsDevice& device = Global<GraphicsDevice>();
    const Vec2 screen(device.TargetSize().Width, device.TargetSize().Height);
    PropertyBlock properties;
    properties.SetVector("_PixelToClip", Vec4(2.0f / screen, 0, 0));

    DrawOptions options;
    options.Properties = &properties;
    for (const Batch& batch : _batches) {
        properties.SetTexture("_MainTex", batch.Picture);
        options.IndexCount = batch.QuadCount * kIndicesPerQuad;
        options.State = RenderState{
            .Blend = BlendMode::Premultiplied, .Cull = CullMode::Off, .DepthTest = false, .DepthWrite = false};
        device.Draw(_buffer, *batch.Look, options);
        // The batches lie one after another in the buffer: with two quads in the first, the second
        // starts at index 12.
        options.FirstIndex += *options.IndexCount;
    }
}

}  // namespace ironwake
