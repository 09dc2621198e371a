/*
 * Turns a renderer's request into a draw call on the graphics device. The public methods put the
 * object's matrices into the reused `_placement` block, and Submit adds the camera's replacement
 * shader and the winding. Geometry made on the spot goes through a shared builder and buffer:
 * BeginGeometry, fill, then DrawGeometry.
 */
#include "engine/render/cameras/draw_context.h"

#include "base/globals.h"
#include "engine/render/gpu/graphics_device.h"

namespace ironwake {
namespace {

const ShaderProperty kObjectToWorld("_ObjectToWorld");
const ShaderProperty kBones("_Bones");

// Shared by all particles and ribbons, so that neither memory nor buffers are allocated from frame to frame.
struct FleetingGeometry {
    MeshBuilder Builder;
    VertexBuffer Buffer{MeshVertex::Layout()};
};

bool IsMirroring(const Mat4& matrix) {
    // A negative determinant means the matrix flips handedness, as a scale of (-1, 1, 1) does.
    return Dot(Cross(matrix[0], matrix[1]), Vec3(matrix[2])) < 0;
}

}  // namespace

DrawContext::DrawContext(const CameraView& view, Shader* replacementShader, bool isMirrored)
    : View(view), _replacementShader(replacementShader), _isMirrored(isMirrored) {}

void DrawContext::DrawMesh(const Mesh& mesh, const Mat4& localToWorld, const Material& material) {
    _placement.SetMatrix(kObjectToWorld, localToWorld);
    // Two mirrorings cancel out: a flipped object in a mirrored view has its usual winding again.
    Submit(mesh.Geometry(), material, _isMirrored != IsMirroring(localToWorld), false);
}

void DrawContext::DrawSkinnedMesh(const Mesh& mesh, std::span<const Mat4> bones, const Material& material) {
    _placement.SetMatrixArray(kBones, bones);
    Submit(mesh.Geometry(), material, _isMirrored, true);
}

MeshBuilder& DrawContext::BeginGeometry() {
    MeshBuilder& builder = Global<FleetingGeometry>().Builder;
    // Other contexts use the same builder, so vertices not yet drawn are lost here.
    builder.Clear();
    return builder;
}

void DrawContext::DrawGeometry(const Material& material) {
    auto& [builder, buffer] = Global<FleetingGeometry>();
    buffer.Set(builder.Vertices, builder.Indices);
    // The vertices are in world space already, and the block may still hold an earlier mesh's
    // matrix.
    _placement.SetMatrix(kObjectToWorld, Mat4(1));
    Submit(buffer, material, _isMirrored, false);
}

void DrawContext::Submit(VertexBuffer& geometry, const Material& material, bool isMirrored, bool isSkinned) {
    const DrawOptions options{.Properties = &_placement,
                              .ReplacementShader = _replacementShader,
                              .IsMirrored = isMirrored,
                              .IsSkinned = isSkinned};
    Global<GraphicsDevice>().Draw(geometry, material, options);
}

}  // namespace ironwake
