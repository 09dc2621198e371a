/*
 * Parses a binary glTF file into a tree of nodes with poses, meshes and material names. Reading
 * goes from the scene's top nodes down through their children, and a node's mesh is decoded on the
 * way. Positions, normals, rotations and the corner order of triangles are all converted to the
 * engine's space, and these conversions only work together. A fault anywhere throws, and loading
 * adds the file's path to the message.
 */
#include "engine/render/meshes/model.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/assets/resources.h"

namespace ironwake {
namespace {

// Stops the recursion when a node is among its own descendants. Depths 0 to 63 are accepted.
constexpr int kDeepestNode = 64;

void Require(bool condition, const std::string& fault) {
    if (!condition) throw std::runtime_error(fault);
}

// Flipping x turns glTF's right-handed space into a left-handed one.
Vec3 Mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}

// Copies the bytes, because a value in a file's buffer need not be aligned for its type.
template <class T>
T ReadAs(const unsigned char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The elements of an accessor, whatever they are stored as, checked against the buffer that holds them.
class Elements {
public:
    // `at` throws for an index out of range, including the -1 that stands for an absent one.
    Elements(const tinygltf::Model& file, int accessor) : _accessor(file.accessors.at(accessor)) {
        const tinygltf::BufferView& view = file.bufferViews.at(_accessor.bufferView);
        const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
        _components = tinygltf::GetNumComponentsInType(_accessor.type);
        _componentSize = tinygltf::GetComponentSizeInBytes(_accessor.componentType);
        _stride = _accessor.ByteStride(view);
        // `Vector` has room for four components, and a count of zero would make `Count() - 1` wrap
        // around below.
        Require(_stride > 0 && _components <= 4 && Count() > 0, "an accessor has a form that we do not read");

        const size_t start = view.byteOffset + _accessor.byteOffset;
        // The count is compared with the buffer first, which keeps the product in the last test
        // from overflowing. The last element needs no padding after it: three 12-byte elements
        // with a stride of 16 take 2 * 16 + 12 = 44 bytes.
        const bool fits = start < buffer.size() && Count() <= buffer.size() &&
                          start + (Count() - 1) * _stride + _components * _componentSize <= buffer.size();
        Require(fits, "an accessor runs past the end of its buffer");
        _first = buffer.data() + start;
    }

    size_t Count() const { return _accessor.count; }
    uint32_t Index(size_t element) const { return Whole(_first + element * _stride); }

    // Whole numbers are fractions of their range. A missing fourth component is 1.
    Vec4 Vector(size_t element) const {
        const bool isFloat = _accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
        // A byte of 51 becomes 51 / 255 = 0.2.
        const float range = _componentSize == 1 ? 0xff : 0xffff;
        Vec4 vector(0, 0, 0, 1);
        for (int i = 0; i < _components; ++i) {
            const unsigned char* bytes = _first + element * _stride + i * _componentSize;
            vector[i] = isFloat ? ReadAs<float>(bytes) : static_cast<float>(Whole(bytes)) / range;
        }
        return vector;
    }

private:
    uint32_t Whole(const unsigned char* bytes) const {
        if (_componentSize == 1) return *bytes;
        return _componentSize == 2 ? ReadAs<uint16_t>(bytes) : ReadAs<uint32_t>(bytes);
    }

    // This and `_first` point into the parsed file, which must outlive the object.
    const tinygltf::Accessor& _accessor;
    const unsigned char* _first = nullptr;
    int _components = 0;
    int _componentSize = 0;
    int _stride = 0;
};

// The positions set the number of vertices, and the other attributes must match it. An absent
// attribute leaves the defaults of `MeshVertex` in place.
std::vector<MeshVertex> ReadVertices(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
    std::vector<MeshVertex> vertices(Elements(file, primitive.attributes.at("POSITION")).Count());
    const auto read = [&](const std::string& attribute, auto store) {
        if (!primitive.attributes.contains(attribute)) return;
        const Elements elements(file, primitive.attributes.at(attribute));
        Require(elements.Count() == vertices.size(), attribute + " does not cover every vertex");
        for (size_t i = 0; i < vertices.size(); ++i) store(vertices[i], elements.Vector(i));
    };
    read("POSITION", [](MeshVertex& vertex, Vec4 value) { vertex.Position = Mirrored(value); });
    read("NORMAL", [](MeshVertex& vertex, Vec4 value) { vertex.Normal = Mirrored(value); });
    read("COLOR_0", [](MeshVertex& vertex, Vec4 value) { vertex.Color = PackedColor::From(ToColor(value)); });
    // glTF measures v downwards from the top of the picture, the engine upwards from the bottom,
    // so 0.25 becomes 0.75.
    read("TEXCOORD_0", [](MeshVertex& vertex, Vec4 value) { vertex.Uv = {value.x, 1 - value.y}; });
    return vertices;
}

std::vector<uint32_t> ReadTriangles(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.indices >= 0, "a mesh is no indexed triangle list");
    const Elements elements(file, primitive.indices);
    std::vector<uint32_t> indices;
    // Indices left over after the last whole triangle are dropped: seven of them give two
    // triangles.
    for (size_t i = 0; i + 2 < elements.Count(); i += 3) {
        // Fronts run counterclockwise in glTF and still do after the change of space. Swapping two
        // corners makes them clockwise, as `Mesh` expects: 0, 1, 2 becomes 0, 2, 1.
        indices.insert(indices.end(), {elements.Index(i), elements.Index(i + 2), elements.Index(i + 1)});
    }
    return indices;
}

// Our models leave their normals out to stay small. They share no vertex across an edge that should look sharp.
void DeriveNormals(std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices) {
    // The default normal points up and would otherwise be added to the sums.
    for (MeshVertex& vertex : vertices) vertex.Normal = Vec3(0);
    for (size_t i = 0; i < indices.size(); i += 3) {
        MeshVertex& a = vertices.at(indices[i]);
        MeshVertex& b = vertices.at(indices[i + 1]);
        MeshVertex& c = vertices.at(indices[i + 2]);
        // Points out of the front only with the corner order from `ReadTriangles`. Its length is
        // twice the triangle's area, so large triangles weigh more in the normal of a shared
        // vertex.
        const Vec3 area = glm::cross(b.Position - a.Position, c.Position - a.Position);
        for (MeshVertex* corner : {&a, &b, &c}) corner->Normal += area;
    }
    for (MeshVertex& vertex : vertices) {
        const float length = glm::length(vertex.Normal);
        // A vertex whose triangles have no area, or that is in none, gets an upward normal instead
        // of a division by zero.
        vertex.Normal = length > 0 ? vertex.Normal / length : Vec3(0, 1, 0);
    }
}

void ReadShape(const tinygltf::Model& file, const tinygltf::Mesh& mesh, ModelNode& node) {
    // A node has room for one shape and one material name.
    Require(mesh.primitives.size() == 1, fmt::format("the mesh of '{}' must be one primitive", node.Name));
    const tinygltf::Primitive& primitive = mesh.primitives.front();
    std::vector<MeshVertex> vertices = ReadVertices(file, primitive);
    std::vector<uint32_t> indices = ReadTriangles(file, primitive);
    // Must come after both reads, as it works on mirrored positions and swapped corners.
    if (!primitive.attributes.contains("NORMAL")) DeriveNormals(vertices, indices);
    node.Shape = std::make_shared<Mesh>(std::move(vertices), std::move(indices));
    node.Shape->Name = node.Name;
    if (primitive.material >= 0) node.MaterialName = file.materials.at(primitive.material).name;
}

ModelNode ReadNode(const tinygltf::Model& file, int index, int depth) {
    const tinygltf::Node& source = file.nodes.at(index);
    Require(depth < kDeepestNode, "its nodes contain each other");
    // A node keeps position, rotation and scale apart, and a matrix is not split into them.
    Require(source.matrix.empty(), fmt::format("'{}' has a matrix in place of a pose", source.name));

    ModelNode node{.Name = source.name};
    if (const auto& t = source.translation; t.size() == 3) node.Position = Mirrored(Vec3(t[0], t[1], t[2]));
    // glTF stores x, y, z, w, while the constructor takes w first. Mirroring x reverses turns
    // about y and z but not about x, so 90 degrees about y becomes -90. The scale below is the
    // same in both spaces.
    if (const auto& r = source.rotation; r.size() == 4) node.Rotation = Quat(r[3], r[0], -r[1], -r[2]);
    if (const auto& s = source.scale; s.size() == 3) node.Scale = Vec3(s[0], s[1], s[2]);
    if (source.mesh >= 0) ReadShape(file, file.meshes.at(source.mesh), node);
    for (const int child : source.children) node.Children.push_back(ReadNode(file, child, depth + 1));
    return node;
}

Model ReadModel(std::string_view file) {
    tinygltf::Model parsed;
    std::string fault;
    std::string warning;
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    const bool isRead = tinygltf::TinyGLTF().LoadBinaryFromMemory(&parsed, &fault, &warning, bytes, file.size());
    Require(isRead, fault);
    Require(!parsed.scenes.empty(), "it has no scene");

    Model model;
    // The default scene is -1 when the file names none, and the first is taken then.
    for (const int top : parsed.scenes.at(std::max(parsed.defaultScene, 0)).nodes) {
        model.Root.Children.push_back(ReadNode(parsed, top, 0));
    }
    return model;
}

}  // namespace

// Takes one name off the path at each step: "Yaw/Pitch" finds the child "Yaw", which then looks
// for "Pitch". The first of several namesakes wins. The result points into this tree and lives no
// longer than it.
const ModelNode* ModelNode::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const auto child = std::ranges::find(Children, path.substr(0, slash), &ModelNode::Name);
    if (child == Children.end()) return nullptr;
    return slash == std::string_view::npos ? &*child : child->Find(path.substr(slash + 1));
}

// Searches depth first, a node before its children and these in file order.
std::shared_ptr<Mesh> ModelNode::FirstShape() const {
    if (Shape) return Shape;
    for (const ModelNode& child : Children) {
        if (std::shared_ptr<Mesh> shape = child.FirstShape()) return shape;
    }
    return nullptr;
}

std::shared_ptr<Model> Model::Load(const std::string& path) {
    const std::optional<std::string> file = Resources::Read(path + ".glb");
    // A missing file is no error here, unlike a damaged one.
    if (!file) return nullptr;
    try {
        return std::make_shared<Model>(ReadModel(*file));
    } catch (const std::exception& error) {
        // Also covers what `at` and the constructor of `Mesh` throw for bad indices.
        throw AssetError(fmt::format("{}.glb: {}", path, error.what()));
    }
}

}  // namespace ironwake
