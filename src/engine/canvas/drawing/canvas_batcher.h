#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/drawing/painter.h"
#include "engine/render/gpu/vertex_buffer.h"

namespace ironwake {

class Material;

// Joins the meshes of a frame, in their order, into as few draws as their textures and materials allow.
class CanvasBatcher {
public:
    CanvasBatcher();

    void Clear();
    // A null material is the plain one.
    void Add(const CanvasMesh& mesh, const std::shared_ptr<Material>& material);
    void Finish();

    // Draws what was last finished onto the device's target.
    void Draw();

private:
    struct Batch {
        std::shared_ptr<Texture> Picture;
        std::shared_ptr<Material> Look;
        int QuadCount = 0;
    };

    std::shared_ptr<Material> _plain;
    std::shared_ptr<Material> _plainForStraightAlpha;
    std::vector<Batch> _batches;
    std::vector<CanvasVertex> _vertices;
    std::vector<uint32_t> _indices;
    VertexBuffer _buffer;
};

}  // namespace ironwake
