#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gpu/gpu_object.h"

namespace ironwake {

// The inputs of a vertex shader, which calls them aPosition, aNormal, aColor, aUv, aExtra and aExtra2.
enum class VertexInput { Position, Normal, Color, Uv, Extra, Extra2 };

// Where a vertex structure keeps one input.
struct VertexAttribute {
    enum class Type { Float, UnitByte };

    VertexInput Input;
    int Components;
    size_t Offset;
    Type Storage = Type::Float;
};

enum class Topology { Triangles, Lines };

// Indexed geometry of any vertex layout. Filling it needs no graphics context: it is uploaded by the next draw, so it
// serves geometry that changes every frame as well as geometry that never does.
class VertexBuffer {
public:
    explicit VertexBuffer(std::vector<VertexAttribute> layout, Topology topology = Topology::Triangles);

    template <class VertexType>
    void Set(const std::vector<VertexType>& vertices, std::span<const uint32_t> indices) {
        SetBytes(std::as_bytes(std::span(vertices)), sizeof(VertexType), indices);
    }

    int IndexCount() const { return static_cast<int>(_indices.size()); }

private:
    friend class GraphicsDevice;

    void SetBytes(std::span<const std::byte> vertices, size_t stride, std::span<const uint32_t> indices);
    void Bind();
    void Upload();

    std::vector<VertexAttribute> _layout;
    Topology _topology;
    std::vector<std::byte> _vertices;
    std::vector<uint32_t> _indices;
    size_t _stride = 0;
    bool _isEdited = false;
    GpuObject _vertexArray;
    GpuObject _vertexStore;
    GpuObject _indexStore;
};

}  // namespace ironwake
