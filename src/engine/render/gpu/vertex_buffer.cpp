/*
 * Keeps a copy of vertices and indices in main memory and uploads it when the buffer is next
 * bound. `SetBytes` only marks the data as edited; `Bind` creates the OpenGL objects on first use
 * and calls `Upload` while the mark stands. The vertex array must be bound before `Upload`,
 * because it records the index buffer and attribute pointers set there.
 */
#include "engine/render/gpu/vertex_buffer.h"

#include <GLES3/gl3.h>

namespace ironwake {

VertexBuffer::VertexBuffer(std::vector<VertexAttribute> layout, Topology topology)
    : _layout(std::move(layout)), _topology(topology) {}

void VertexBuffer::SetBytes(std::span<const std::byte> vertices, size_t stride, std::span<const uint32_t> indices) {
    _vertices.assign(vertices.begin(), vertices.end());
    _indices.assign(indices.begin(), indices.end());
    _stride = stride;
    _isEdited = true;
}

void VertexBuffer::Bind() {
    if (!_vertexArray) {
        _vertexArray = GpuObject(GpuObject::Kind::VertexArray);
        _vertexStore = GpuObject(GpuObject::Kind::Buffer);
        _indexStore = GpuObject(GpuObject::Kind::Buffer);
        // New objects are empty, so they need filling whatever the mark said.
        _isEdited = true;
    }
    glBindVertexArray(_vertexArray.Name());
    if (_isEdited) Upload();
}

void VertexBuffer::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, _vertexStore.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(_vertices), _vertices.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexStore.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(_indices))), _indices.data(),
                 GL_DYNAMIC_DRAW);
    for (const VertexAttribute& attribute : _layout) {
        const auto location = static_cast<GLuint>(attribute.Input);
        const bool isByte = attribute.Storage == VertexAttribute::Type::UnitByte;
        glEnableVertexAttribArray(location);
        // Bytes are normalized: 255 reaches the shader as 1.0. The pointer refers to the buffer
        // bound to GL_ARRAY_BUFFER at this moment.
        glVertexAttribPointer(location, attribute.Components, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
                              static_cast<GLsizei>(_stride), reinterpret_cast<const void*>(attribute.Offset));
    }
    _isEdited = false;
}

}  // namespace ironwake
