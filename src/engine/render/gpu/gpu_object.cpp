/*
 * Makes and deletes OpenGL names, and tells live ones from those whose context has ended. Making
 * an object of a given kind takes the next serial; `AbandonAll` marks all serials handed out so
 * far as dead, and the bool test compares with that mark. The destructor asks the same test, so an
 * abandoned object makes no OpenGL call.
 */
#include "engine/render/gpu/gpu_object.h"

#include <GLES3/gl3.h>

#include <utility>

namespace ironwake {
namespace {

// These span applications on purpose: they are how an object learns that its context has ended.
uint64_t lastSerial = 0;
uint64_t lastAbandonedSerial = 0;

}  // namespace

GpuObject::GpuObject(Kind kind) : _kind(kind), _serial(++lastSerial) {
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
}

GpuObject::GpuObject(GpuObject&& other) noexcept {
    *this = std::move(other);
}

GpuObject& GpuObject::operator=(GpuObject&& other) noexcept {
    // The old name passes to `other`, whose destructor deletes it if its context still lives.
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_serial, other._serial);
    return *this;
}

GpuObject::~GpuObject() {
    if (!*this) return;
    switch (_kind) {
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
    }
}

void GpuObject::AbandonAll() {
    // After serials 1 to 5 the mark is 5: those objects test false, and the next, 6, tests true.
    // An empty object's 0 never passes.
    lastAbandonedSerial = lastSerial;
}

GpuObject::operator bool() const {
    return _serial > lastAbandonedSerial;
}

}  // namespace ironwake
