#pragma once

#include <cstdint>

namespace ironwake {

// Owns one OpenGL object. Assets may outlive the context they were drawn with, so it is false both before the object
// is made and after that context has gone; its owner then makes it anew.
class GpuObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GpuObject() = default;
    explicit GpuObject(Kind kind);
    GpuObject(GpuObject&& other) noexcept;
    GpuObject& operator=(GpuObject&& other) noexcept;
    ~GpuObject();

    // Called when the context ends, which frees its objects.
    static void AbandonAll();

    explicit operator bool() const;
    unsigned Name() const { return _name; }
    // Unlike names, serials are never reused, so they can tell what is already bound.
    uint64_t Serial() const { return _serial; }

private:
    Kind _kind = Kind::Texture;
    unsigned _name = 0;
    uint64_t _serial = 0;
};

}  // namespace ironwake
