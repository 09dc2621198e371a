#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ironwake {

class MeshRenderer;
class SkinnedMeshRenderer;

// Merges the meshes below its object, when it starts, into one that is drawn in a single call. Each part is a bone
// of that mesh, so a turret still turns with its object.
class HollinMeshCombiner final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("useOnlyMeshesWithSameMaterial", self.UseOnlyMeshesWithSameMaterial);
        field("excludedTransforms", self.ExcludedTransform);
        field("includeThisTransformToCombine", self.IncludeThisTransformToCombine);
    }

    Event<> OnCombined;

    // Otherwise all parts take the first one's material.
    bool UseOnlyMeshesWithSameMaterial = false;
    std::vector<Ref<SceneObject>> ExcludedTransform;
    bool IncludeThisTransformToCombine = false;
    Ref<ironwake::SkinnedMeshRenderer> SkinnedMeshRenderer;

    bool IsMeshToInclude(const MeshRenderer& part) const;

    // Whether the object or one above it is excluded. The root of a tree never counts.
    bool Excluded(Ref<SceneObject> transform) const;

private:
    void Start() override;
    std::vector<Ref<MeshRenderer>> GatherParts() const;
};

}  // namespace ironwake
