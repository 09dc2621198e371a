/*
 * Holds pictures in main memory and brings them to OpenGL texture objects only when they are
 * bound. The edit methods just record what changed, either the whole bitmap or a span of rows.
 * `Bind` compares these marks and the sampling last applied with the present state, uploads what
 * is needed and clears the marks. A texture that comes from a PNG takes the same path but
 * overrides `Upload`, so that it decodes its file at that moment. Binding needs a current graphics
 * context; loading and editing do not call OpenGL here.
 */
#include "engine/render/gpu/texture.h"

#include <GLES3/gl3.h>

#include "base/globals.h"
#include "engine/assets/field_reader.h"
#include "engine/render/gpu/png_file.h"

namespace ironwake {
namespace {

struct PlainTextures {
    std::shared_ptr<Texture> White = Texture::Solid({1, 1, 1, 1});
    // Alpha is zero as well, so this is transparent black.
    std::shared_ptr<Texture> Black = Texture::Solid({0, 0, 0, 0});
};

// Every rule whose prefix matches is read into the same struct, so a later match writes over an
// earlier one. With no match the struct's defaults hold: bilinear, clamped, no mipmaps.
TextureSampling SamplingOf(const std::string& path) {
    TextureSampling sampling;
    ReadDataFile("Textures/sampling", [&](const FieldSource& rules) {
        rules.ForEachMember([&](const std::string& prefix, const FieldSource& rule) {
            if (path.starts_with(prefix)) ReadField(rule, sampling);
            return true;
        });
    });
    return sampling;
}

// OpenGL folds the filter and the use of mipmaps into one value. Trilinear without mipmaps has no
// levels to blend and comes out as GL_LINEAR.
GLint MinificationFilter(const TextureSampling& sampling) {
    if (sampling.Filter == FilterMode::Point) return sampling.Mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    if (!sampling.Mipmaps) return GL_LINEAR;
    return sampling.Filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

// Allocates storage anew, so the bitmap may have changed its size since the last upload.
void UploadBitmap(const Bitmap& pixels) {
    const bool isGrey = pixels.Channels == 1;
    glTexImage2D(GL_TEXTURE_2D, 0, isGrey ? GL_R8 : GL_RGBA8, pixels.Size.Width, pixels.Size.Height, 0,
                 isGrey ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes.data());
}

// Its pixels go from the file to the graphics card when it is first drawn, and no copy stays behind.
class FileTexture final : public Texture {
public:
    FileTexture(std::string file, TextureSampling sampling) : Texture(Bitmap(), sampling), _file(std::move(file)) {
        // The size is read at once so that `Size()` answers before the first draw.
        EditPixels().Size = PngFile::ReadSize(_file);
        PngFile::DecodeAhead(_file);
    }

private:
    void Upload() override { UploadBitmap(PngFile::Decode(_file)); }

    std::string _file;
};

}  // namespace

Texture::Texture(Bitmap pixels, TextureSampling sampling) : Sampling(sampling), _pixels(std::move(pixels)) {}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    const std::optional<std::string> file = Resources::Locate(path + ".png");
    if (!file) return nullptr;
    const auto texture = std::make_shared<FileTexture>(*file, SamplingOf(path));
    texture->Name = path;
    return texture;
}

std::shared_ptr<Texture> Texture::Solid(const Color& color) {
    Bitmap pixel(PixelSize{1, 1});
    pixel.Set(0, 0, color);
    return std::make_shared<Texture>(std::move(pixel), TextureSampling{.Filter = FilterMode::Point});
}

const std::shared_ptr<Texture>& Texture::White() {
    return Global<PlainTextures>().White;
}

const std::shared_ptr<Texture>& Texture::Black() {
    return Global<PlainTextures>().Black;
}

// The mark is set by this call, not by the writing. A reference kept past the next `Bind` must be
// fetched again before further changes.
Bitmap& Texture::EditPixels() {
    _isEdited = true;
    return _pixels;
}

Bitmap& Texture::EditPixels(const PixelRect& area) {
    // Several edits merge into one span: rows 2 to 3 and then 10 to 11 give first 2 and end 12. An
    // end of 0 means no edit is pending, so the old first row is stale and must not enter the
    // minimum. The area has to lie within the bitmap, as nothing clamps it.
    _firstEditedRow = _editedRowsEnd > 0 ? std::min(_firstEditedRow, area.Y) : area.Y;
    _editedRowsEnd = std::max(_editedRowsEnd, area.Y + area.Height);
    return _pixels;
}

void Texture::UploadEditedRows() {
    // A byte offset, at one byte per channel: row 2 of an RGBA bitmap 16 wide starts at 2 * 16 * 4
    // = 128.
    const size_t start = static_cast<size_t>(_firstEditedRow) * Size().Width * _pixels.Channels;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstEditedRow, Size().Width, _editedRowsEnd - _firstEditedRow,
                    _pixels.Channels == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, &_pixels.Bytes[start]);
}

void Texture::Upload() {
    UploadBitmap(_pixels);
}

bool Texture::IsCurrent() const {
    return _texture && !_isEdited && _editedRowsEnd == 0 && _appliedSampling == Sampling;
}

void Texture::Bind() {
    // Taken before the texture object is made and the marks are cleared, since both change the
    // answer.
    const bool wasCurrent = IsCurrent();
    const bool needsPixels = !_texture || _isEdited;
    if (!_texture) _texture = GpuObject(GpuObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    if (needsPixels) {
        Upload();
    } else if (_editedRowsEnd > 0) {
        UploadEditedRows();
    }
    // New pixels also lead here, because mipmaps must be built again from them.
    if (!wasCurrent) ApplySampling();
    _isEdited = false;
    _editedRowsEnd = 0;
}

void Texture::ApplySampling() {
    const GLint wrap = Sampling.Wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinificationFilter(Sampling));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    Sampling.Filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    // Has to follow the upload, as the smaller levels are computed from level 0.
    if (Sampling.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    _appliedSampling = Sampling;
}

}  // namespace ironwake
