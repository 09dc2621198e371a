#pragma once

#include <memory>
#include <vector>

#include "engine/render/meshes/mesh.h"
#include "engine/render/renderer.h"

namespace ironwake {

// Draws a mesh at its object's pose.
class MeshRenderer final : public Renderer {
public:
    static void Fields(auto& self, auto&& field) {
        Renderer::Fields(self, field);
        field("mesh", self.SharedMesh);
    }

    Bounds WorldBounds() const override;
    void Draw(DrawContext& context) const override;

    std::shared_ptr<Mesh> SharedMesh;

private:
    bool IsEmpty() const override { return !SharedMesh; }
};

// Draws, in one call, a mesh whose every vertex follows one of several objects. The part of a destroyed bone vanishes.
class SkinnedMeshRenderer final : public Renderer {
public:
    // As many as Include/Scene has room for.
    static constexpr size_t kMaxBones = 48;

    static void Fields(auto& self, auto&& field) {
        Renderer::Fields(self, field);
        field("mesh", self._mesh);
        field("bones", self._bones);
    }

    // Throws unless the mesh has a bind pose for each bone, and there are no more than `kMaxBones`.
    void SetSkin(std::shared_ptr<Mesh> mesh, std::vector<Ref<SceneObject>> bones);
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    const std::vector<Ref<SceneObject>>& Bones() const { return _bones; }

    Bounds WorldBounds() const override;
    void Draw(DrawContext& context) const override;

private:
    bool IsEmpty() const override { return !_mesh; }
    Mat4 BoneMatrix(size_t bone) const;

    std::shared_ptr<Mesh> _mesh;
    std::vector<Ref<SceneObject>> _bones;
};

}  // namespace ironwake
