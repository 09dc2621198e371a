#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/meshes/mesh.h"

namespace ironwake {

struct ModelNode {
    // Follows a path of child names, such as "Yaw/Pitch". Null when it leads nowhere.
    const ModelNode* Find(std::string_view path) const;
    std::shared_ptr<Mesh> FirstShape() const;

    std::string Name;
    Vec3 Position{0};
    Quat Rotation;
    Vec3 Scale{1};
    std::shared_ptr<Mesh> Shape;
    // Empty for a shape that is only for collisions.
    std::string MaterialName;
    std::vector<ModelNode> Children;
};

// The contents of a binary glTF file, mirrored into the engine's left-handed space.
struct Model {
    // For `Resources::Load`. Throws when the file is damaged or uses what we do not read.
    static std::shared_ptr<Model> Load(const std::string& path);

    // The file's top nodes are its children.
    ModelNode Root;
};

}  // namespace ironwake
