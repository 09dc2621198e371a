#pragma once

#include <span>

#include "engine/render/cameras/camera_view.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"

namespace ironwake {

// How renderers draw, for one picture of one camera.
class DrawContext {
public:
    DrawContext(const CameraView& view, Shader* replacementShader, bool isMirrored);

    void DrawMesh(const Mesh& mesh, const Mat4& localToWorld, const Material& material);
    // Each matrix takes its bone's vertices from the mesh's space to the world.
    void DrawSkinnedMesh(const Mesh& mesh, std::span<const Mat4> bones, const Material& material);

    // For geometry made afresh for each view: fill the emptied builder in world space, then draw it.
    MeshBuilder& BeginGeometry();
    void DrawGeometry(const Material& material);

    const CameraView& View;

private:
    void Submit(VertexBuffer& geometry, const Material& material, bool isMirrored, bool isSkinned);

    Shader* _replacementShader;
    bool _isMirrored;
    PropertyBlock _placement;
};

}  // namespace ironwake
