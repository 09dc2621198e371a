/*
 * Hands meshes to the draw context, either at one object's pose or with a matrix for each bone.
 * Both kinds of renderer work out their world bounds from the mesh's local ones. For a skin,
 * bounds and drawing share the same bone matrices, so they follow the bones and not the renderer's
 * own object.
 */
#include "engine/render/meshes/mesh_renderer.h"

#include <fmt/core.h>

#include "engine/assets/component_type.h"
#include "engine/render/cameras/draw_context.h"

namespace ironwake {

REGISTER_COMPONENT(MeshRenderer);
REGISTER_COMPONENT(SkinnedMeshRenderer);

Bounds MeshRenderer::WorldBounds() const {
    return (SharedMesh ? SharedMesh->LocalBounds() : Bounds()).Transformed(Object().LocalToWorld());
}

void MeshRenderer::Draw(DrawContext& context) const {
    context.DrawMesh(*SharedMesh, Object().LocalToWorld(), *SharedMaterial);
}

void SkinnedMeshRenderer::SetSkin(std::shared_ptr<Mesh> mesh, std::vector<Ref<SceneObject>> bones) {
    if (!mesh || mesh->BindPoses.size() != bones.size() || bones.size() > kMaxBones) {
        throw std::invalid_argument(fmt::format("A skin needs a bind pose for each of at most {} bones", kMaxBones));
    }
    _mesh = std::move(mesh);
    _bones = std::move(bones);
}

// Generous, since it lets each bone carry the whole mesh.
Bounds SkinnedMeshRenderer::WorldBounds() const {
    std::optional<Bounds> whole;
    for (size_t bone = 0; bone < _bones.size(); ++bone) {
        // `Fields` also exposes the mesh and the bones, without the checks of `SetSkin`, so the
        // counts may differ here.
        if (!_mesh || !_bones[bone] || bone >= _mesh->BindPoses.size()) continue;
        const Bounds part = _mesh->LocalBounds().Transformed(BoneMatrix(bone));
        whole = whole.value_or(part);
        whole->Encapsulate(part);
    }
    return whole.value_or(Bounds::FromCenter(Object().Position(), Vec3(0)));
}

void SkinnedMeshRenderer::Draw(DrawContext& context) const {
    std::vector<Mat4> matrices;
    // A zero matrix holds a lost bone's place, so that the later bones keep their numbers.
    for (size_t bone = 0; bone < _bones.size(); ++bone) matrices.push_back(_bones[bone] ? BoneMatrix(bone) : Mat4(0));
    context.DrawSkinnedMesh(*_mesh, matrices, *SharedMaterial);
}

Mat4 SkinnedMeshRenderer::BoneMatrix(size_t bone) const {
    // Applied from right to left: from the mesh's space to the bone's, then to the world.
    return _bones[bone]->LocalToWorld() * _mesh->BindPoses.at(bone);
}

}  // namespace ironwake
