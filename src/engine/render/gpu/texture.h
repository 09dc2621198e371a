#pragma once

#include <memory>
#include <string>

#include "engine/render/gpu/bitmap.h"
#include "engine/render/gpu/gpu_object.h"

namespace ironwake {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Clamp, Repeat };

struct TextureSampling {
    FilterMode Filter = FilterMode::Bilinear;
    WrapMode Wrap = WrapMode::Clamp;
    bool Mipmaps = false;

    bool operator==(const TextureSampling&) const = default;

    static void Fields(auto& self, auto&& field) {
        field("filter", self.Filter);
        field("wrap", self.Wrap);
        field("mipmaps", self.Mipmaps);
    }
};

// A picture that shaders sample, with (0, 0) at its bottom left. It reaches the graphics card when it is first drawn.
// A one-channel bitmap is read from the red channel.
class Texture {
public:
    explicit Texture(Bitmap pixels, TextureSampling sampling = {});
    virtual ~Texture() = default;

    // For `Resources::Load`: a PNG, sampled as Textures/sampling.json says for paths that begin like this one.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // A single pixel.
    static std::shared_ptr<Texture> Solid(const Color& color);
    static const std::shared_ptr<Texture>& White();
    static const std::shared_ptr<Texture>& Black();

    PixelSize Size() const { return _pixels.Size; }
    const Bitmap& Pixels() const { return _pixels; }
    // What is changed through this, size included, shows from the next draw.
    Bitmap& EditPixels();
    // For a change within `area`: only the rows that it spans are uploaded again.
    Bitmap& EditPixels(const PixelRect& area);

    std::string Name;
    TextureSampling Sampling;

protected:
    // Fills the bound texture object.
    virtual void Upload();

private:
    friend class GraphicsDevice;

    bool IsCurrent() const;
    // Binds to the active texture unit and brings pixels and sampling up to date.
    void Bind();
    void UploadEditedRows();
    void ApplySampling();

    Bitmap _pixels;
    GpuObject _texture;
    TextureSampling _appliedSampling;
    bool _isEdited = false;
    int _firstEditedRow = 0;
    int _editedRowsEnd = 0;
};

}  // namespace ironwake
