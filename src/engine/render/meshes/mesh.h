#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/gpu/bitmap.h"
#include "engine/render/gpu/vertex_buffer.h"

namespace ironwake {

struct MeshVertex {
    static std::vector<VertexAttribute> Layout();

    Vec3 Position{0};
    Vec3 Normal{0, 1, 0};
    PackedColor Color;
    Vec2 Uv{0};
    // In a skinned mesh, the number of the one bone that carries the vertex.
    float Bone = 0;
};

// Triangles, whose front is the side from which their corners run clockwise. A mesh does not change once it is made.
class Mesh {
public:
    // Throws when an index has no vertex.
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

    // For `Resources::Load`. A path is a `Primitive`'s name, a model's path for its first mesh, or that with the way to
    // a node: "Models/Weapons/turret#Yaw/Pitch".
    static std::shared_ptr<Mesh> Load(const std::string& path);

    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const Bounds& LocalBounds() const { return _bounds; }
    VertexBuffer& Geometry() const;

    std::string Name;
    // For each bone of a skinned mesh, from the mesh's space to the bone's.
    std::vector<Mat4> BindPoses;

private:
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    Bounds _bounds;
    mutable std::optional<VertexBuffer> _geometry;
};

// Collects triangles: for a new mesh, or for geometry that is made afresh each frame.
struct MeshBuilder {
    void Clear();
    // Joins the last `rows` times `columns` vertices into a sheet. Seen from its front, a row runs to the right and
    // the next one lies above it.
    void JoinGrid(int columns, int rows);
    // Adds a moved copy of a mesh, all of it carried by one bone.
    void Append(const Mesh& mesh, const Mat4& placement, int bone = 0);

    std::shared_ptr<Mesh> Build() const { return std::make_shared<Mesh>(Vertices, Indices); }

    std::vector<MeshVertex> Vertices;
    std::vector<uint32_t> Indices;
};

}  // namespace ironwake
