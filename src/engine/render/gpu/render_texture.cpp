/*
 * Provides textures that can be drawn into, and a pool that lends them out. The device binds the
 * texture, which gives it storage, and then has the framebuffer built around it; multisampled
 * colour lives in a renderbuffer instead. The pool keeps one reference to each texture, so the
 * reference count alone tells whether it is lent. `TrimPool` has to run regularly for idle ones to
 * be freed.
 */
#include "engine/render/gpu/render_texture.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "base/globals.h"
#include "engine/assets/field_reader.h"
#include "engine/render/gpu/graphics_device.h"

namespace ironwake {
namespace {

constexpr int kIdleFramesBeforeFreeing = 15;

struct TemporaryPool {
    struct Entry {
        bool IsFree() const { return Texture.use_count() == 1; }

        std::shared_ptr<RenderTexture> Texture;
        int IdleFrames = 0;
    };

    std::vector<Entry> Entries;
};

// The base class learns the size but gets no bytes. A side of 0 becomes 1 here, while `Layout`
// still returns what was asked, so pool lookups match.
Bitmap WithoutPixels(PixelSize size) {
    Bitmap bitmap;
    bitmap.Size = {std::max(size.Width, 1), std::max(size.Height, 1)};
    return bitmap;
}

GLenum StorageFormat(RenderTextureFormat format) {
    return format == RenderTextureFormat::R8 ? GL_R8 : GL_RGBA8;
}

}  // namespace

RenderTexture::RenderTexture(const RenderTextureLayout& layout) : Texture(WithoutPixels(layout.Size)), _layout(layout) {
    if (!Supports(layout.Format)) throw std::invalid_argument("OpenGL ES 3.0 cannot draw into this texture format");
}

RenderTexture::~RenderTexture() {
    // `Global` would create the device, and open a window, just to destroy a texture. The body
    // runs before `_framebuffer` is deleted, so the device lets go first.
    if (GraphicsDevice* device = ExistingGlobal<GraphicsDevice>()) device->Forget(*this);
}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(const RenderTextureLayout& layout) {
    auto& entries = Global<TemporaryPool>().Entries;
    for (TemporaryPool::Entry& entry : entries) {
        if (!entry.IsFree() || entry.Texture->Layout() != layout) continue;
        // A texture borrowed and returned within each frame is free at every trim. Without this
        // reset it would age and be freed although it is in steady use.
        entry.IdleFrames = 0;
        entry.Texture->Name.clear();
        entry.Texture->Sampling = {};
        return entry.Texture;
    }
    entries.push_back({std::make_shared<RenderTexture>(layout)});
    return entries.back().Texture;
}

void RenderTexture::TrimPool() {
    auto& entries = Global<TemporaryPool>().Entries;
    for (TemporaryPool::Entry& entry : entries) entry.IdleFrames = entry.IsFree() ? entry.IdleFrames + 1 : 0;
    // Freed at the sixteenth trim in a row that finds it idle, when the count passes 15.
    std::erase_if(entries, [](const auto& entry) { return entry.IdleFrames > kIdleFramesBeforeFreeing; });
}

void RenderTexture::Upload() {
    if (_layout.Samples > 1) return;
    glTexStorage2D(GL_TEXTURE_2D, 1, StorageFormat(_layout.Format), Size().Width, Size().Height);
}

void RenderTexture::CreateFramebuffer(unsigned textureName) {
    // Assignment swaps, so the temporary takes any earlier framebuffer away and deletes it if it
    // is still alive.
    _framebuffer = GpuObject(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    if (_layout.Samples > 1) {
        _colorSamples = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, StorageFormat(_layout.Format));
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textureName, 0);
    }
    if (_layout.DepthBits > 0) {
        _depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT,
                                    _layout.DepthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(
            fmt::format("Cannot create the render texture '{}' of {} x {}", Name, Size().Width, Size().Height));
    }
}

GpuObject RenderTexture::AttachRenderbuffer(unsigned attachment, unsigned format) const {
    GpuObject buffer(GpuObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    // Zero asks for plain storage. Colour and depth take the same count, since a framebuffer with
    // differing sample counts is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _layout.Samples > 1 ? _layout.Samples : 0, format, Size().Width,
                                     Size().Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    // The caller must keep this object: its destructor deletes the renderbuffer that the
    // framebuffer draws into.
    return buffer;
}

void ReadField(const FieldSource& source, std::shared_ptr<RenderTexture>& texture) {
    if (source.IsNull()) return texture.reset();

    RenderTextureLayout layout;
    source.ForEachMember([&](const std::string& name, const FieldSource& member) {
        if (name == "size") {
            std::vector<int32_t> sides;
            ReadField(member, sides);
            if (sides.size() != 2 || sides[0] < 1 || sides[1] < 1) member.Fail("expected [width, height] in pixels");
            layout.Size = {sides[0], sides[1]};
        } else if (name == "depthBits") {
            ReadField(member, layout.DepthBits);
            if (layout.DepthBits != 0 && layout.DepthBits != 16 && layout.DepthBits != 24)
                member.Fail("expected 0, 16 or 24");
        } else {
            return false;
        }
        return true;
    });
    // A size that was read has sides of at least 1, so this catches a description without one.
    // Format and samples keep their defaults, as no member sets them.
    if (layout.Size.Width < 1) source.Fail("a render texture needs a size");
    texture = std::make_shared<RenderTexture>(layout);
}

}  // namespace ironwake
