/*
 * Holds triangle geometry that is checked once and then read-only, and gathers such geometry in a
 * builder. Loading tries a built-in shape first, then a node of a model. The GPU copy is made from
 * the same vertices and indices when it is first asked for, and kept.
 */
#include "engine/render/meshes/mesh.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <stdexcept>

#include "base/enum_names.h"
#include "engine/assets/resources.h"
#include "engine/render/meshes/model.h"
#include "engine/render/meshes/primitives.h"

namespace ironwake {

std::vector<VertexAttribute> MeshVertex::Layout() {
    return {{VertexInput::Position, 3, offsetof(MeshVertex, Position)},
            {VertexInput::Normal, 3, offsetof(MeshVertex, Normal)},
            {VertexInput::Color, 4, offsetof(MeshVertex, Color), VertexAttribute::Type::UnitByte},
            {VertexInput::Uv, 2, offsetof(MeshVertex, Uv)},
            {VertexInput::Extra, 1, offsetof(MeshVertex, Bone)}};
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
    // The members are read here, since the parameters have already been moved from.
    if (std::ranges::any_of(_indices, [&](uint32_t index) { return index >= _vertices.size(); })) {
        throw std::invalid_argument("A triangle refers to a vertex that the mesh lacks");
    }
    if (_vertices.empty()) return;
    // Starting from a vertex keeps the origin out of the bounds of a mesh that lies away from it.
    _bounds = {_vertices.front().Position, _vertices.front().Position};
    for (const MeshVertex& vertex : _vertices) _bounds.Encapsulate(vertex.Position);
}

std::shared_ptr<Mesh> Mesh::Load(const std::string& path) {
    if (const std::optional<Primitive> shape = ParseEnum<Primitive>(path)) return MakePrimitive(*shape);

    // "Models/Weapons/turret#Yaw/Pitch" loads "Models/Weapons/turret" and looks up "Yaw/Pitch" in
    // it. A node without a shape gives null, like a missing one.
    const size_t mark = path.find('#');
    const std::shared_ptr<Model> model = Resources::Load<Model>(path.substr(0, mark));
    if (!model) return nullptr;
    if (mark == std::string::npos) return model->Root.FirstShape();
    const ModelNode* node = model->Root.Find(path.substr(mark + 1));
    return node ? node->Shape : nullptr;
}

VertexBuffer& Mesh::Geometry() const {
    if (!_geometry) _geometry.emplace(MeshVertex::Layout()).Set(_vertices, _indices);
    return *_geometry;
}

void MeshBuilder::Clear() {
    Vertices.clear();
    Indices.clear();
}

// The vertices must already be at the end of the list, row by row. For a lone 2 by 2 grid the
// triangles are 0, 2, 3 and 0, 3, 1.
void MeshBuilder::JoinGrid(int columns, int rows) {
    const auto first = static_cast<uint32_t>(Vertices.size() - columns * rows);
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const uint32_t lower = first + row * columns + column;
            const uint32_t upper = lower + columns;
            Indices.insert(Indices.end(), {lower, upper, upper + 1, lower, upper + 1, lower + 1});
        }
    }
}

void MeshBuilder::Append(const Mesh& mesh, const Mat4& placement, int bone) {
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
    const Mat4 normalPlacement = glm::transpose(Inverse(placement));
    const auto first = static_cast<uint32_t>(Vertices.size());
    for (MeshVertex vertex : mesh.Vertices()) {
        vertex.Position = MultiplyPoint(placement, vertex.Position);
        vertex.Normal = Normalized(MultiplyVector(normalPlacement, vertex.Normal));
        vertex.Bone = static_cast<float>(bone);
        Vertices.push_back(vertex);
    }
    for (const uint32_t index : mesh.Indices()) Indices.push_back(first + index);
    // A mirroring placement turns the triangles inside out, so their corners are put in reverse
    // order: 0, 1, 2 becomes 2, 1, 0.
    if (glm::determinant(placement) < 0) std::reverse(Indices.end() - std::ssize(mesh.Indices()), Indices.end());
}

}  // namespace ironwake
