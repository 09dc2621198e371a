#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"

namespace ironwake {

// Meshes that one camera draws before the scene, in this order and without culling: its sky.
struct CommandBuffer {
    struct DrawMesh {
        std::shared_ptr<Mesh> Shape;
        Mat4 LocalToWorld;
        std::shared_ptr<Material> Surface;
    };

    std::string Name;
    std::vector<DrawMesh> Draws;
};

}  // namespace ironwake
