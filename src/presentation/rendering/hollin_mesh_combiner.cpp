/*
 * Merges the meshes below an object into one skinned mesh at start, so that a single renderer
 * draws them. Each part's object becomes a bone for its share of the mesh, so parts can still move
 * separately. The original renderers are switched off, but their objects must stay, as the bones
 * refer to them. Without parts, nothing is built and OnCombined is not raised.
 */
#include "presentation/rendering/hollin_mesh_combiner.h"

#include <algorithm>

#include "engine/assets/component_type.h"
#include "engine/render/meshes/mesh_renderer.h"

namespace ironwake {

REGISTER_COMPONENT(HollinMeshCombiner);

bool HollinMeshCombiner::IsMeshToInclude(const MeshRenderer& part) const {
    if (&part.Object() == &Object() && !IncludeThisTransformToCombine) return false;
    return part.SharedMesh && !Excluded(part.Object());
}

bool HollinMeshCombiner::Excluded(Ref<SceneObject> transform) const {
    // Starts at the object itself and climbs, so excluding an object also excludes what lies below
    // it. The topmost object has no parent and is not compared.
    for (; transform->Parent(); transform = transform->Parent()) {
        if (std::ranges::count(ExcludedTransform, transform) > 0) return true;
    }
    return false;
}

void HollinMeshCombiner::Start() {
    const std::vector<Ref<MeshRenderer>> parts = GatherParts();
    if (parts.empty()) return;

    MeshBuilder builder;
    std::vector<Ref<SceneObject>> bones;
    for (const Ref<MeshRenderer>& part : parts) {
        // The bone's index is the list's size before the push below: 0 for the first part, 1 for
        // the second.
        builder.Append(*part->SharedMesh, part->Object().LocalToWorld(), static_cast<int>(bones.size()));
        bones.push_back(part->Object());
        part->SetEnabled(false);
    }
    const std::shared_ptr<Mesh> mesh = builder.Build();
    // Undoes the placement given to Append, so parts must not move in between. A vertex at x = 6
    // on a part at x = 5 becomes 1, and is drawn at 8 once the part is at 7.
    for (const Ref<SceneObject>& bone : bones) mesh->BindPoses.push_back(Inverse(bone->LocalToWorld()));

    SkinnedMeshRenderer = GetComponent<ironwake::SkinnedMeshRenderer>();
    if (!SkinnedMeshRenderer) SkinnedMeshRenderer = Object().AddComponent<ironwake::SkinnedMeshRenderer>();
    SkinnedMeshRenderer->SetSkin(mesh, std::move(bones));
    // The whole mesh gets the first part's material, even where UseOnlyMeshesWithSameMaterial is
    // off and the parts differ.
    SkinnedMeshRenderer->SharedMaterial = parts.front()->OwnMaterial();
    OnCombined.Raise();
}

// Parts beyond the number of bones that a mesh can have go on drawing themselves.
std::vector<Ref<MeshRenderer>> HollinMeshCombiner::GatherParts() const {
    std::vector<Ref<MeshRenderer>> parts;
    for (const Ref<MeshRenderer>& part : Object().GetComponentsInChildren<MeshRenderer>()) {
        if (!IsMeshToInclude(*part) || parts.size() == SkinnedMeshRenderer::kMaxBones) continue;
        // The first part accepted sets the material that later ones are compared with, so the
        // order of the children matters.
        const bool isAlike = parts.empty() || part->SharedMaterial == parts.front()->SharedMaterial;
        if (isAlike || !UseOnlyMeshesWithSameMaterial) parts.push_back(part);
    }
    return parts;
}

}  // namespace ironwake
