/*
 * Finds sprites by name and reads their PNG files. Find goes through Resources, while Load does
 * the lookup in a catalogue of names and borders, built from the resource folder. A new sprite
 * reads just its size; the pixels are decoded on request, or ahead of time for large pictures.
 */
#include "engine/canvas/drawing/sprite.h"

#include <filesystem>

#include "base/globals.h"
#include "base/log.h"
#include "engine/assets/field_reader.h"
#include "engine/render/gpu/png_file.h"

namespace ironwake {

namespace {

constexpr int kPixelsWorthAThread = 256 * 256;

// Without a slash, rfind gives npos, which wraps to 0 when one is added, so the whole name is
// returned.
std::string_view Stem(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

// The resource path of every sprite by its name, and the frames of those that are sliced.
struct SpriteCatalogue {
    SpriteCatalogue() {
        for (const std::string& path : Resources::List("Sprites", ".png")) {
            // emplace does not overwrite, so of two sprites with one name the first listed is
            // kept.
            const auto [other, isNew] = Paths.emplace(Stem(path), path);
            if (!isNew) Log::Error("Two sprites have one name: {} and {}", other->second, path);
        }
        ReadDataFile("Sprites/borders", [this](const FieldSource& source) { ReadField(source, Borders); });
    }

    std::map<std::string, std::string> Paths;
    std::map<std::string, Edges, std::less<>> Borders;
};

}  // namespace

std::shared_ptr<Sprite> Sprite::Find(std::string_view name) {
    return Resources::Load<Sprite>(name);
}

std::shared_ptr<Sprite> Sprite::Named(std::string_view name) {
    std::shared_ptr<Sprite> sprite = Find(name);
    if (!sprite) Log::Error("There is no sprite '{}'", name);
    return sprite;
}

// A name that is not in the catalogue is tried as a path itself. Borders go by the last part of
// the name, so a sprite has the same border whichever way it is asked for.
std::shared_ptr<Sprite> Sprite::Load(const std::string& name) {
    const SpriteCatalogue& catalogue = Global<SpriteCatalogue>();
    const auto listed = catalogue.Paths.find(name);
    const auto file = Resources::Locate((listed != catalogue.Paths.end() ? listed->second : name) + ".png");
    if (!file) return nullptr;

    const auto border = catalogue.Borders.find(Stem(name));
    return std::make_shared<Sprite>(*file, border != catalogue.Borders.end() ? border->second : Edges{});
}

Sprite::Sprite(std::string file, Edges border)
    : _file(std::move(file)), _name(std::filesystem::path(_file).stem()), _border(border) {
    const PixelSize size = PngFile::ReadSize(_file);
    _size = Vec2(size.Width, size.Height);
    // ReadPixels must ask for the same kind of alpha as the decoding started here. A picture of
    // 256 by 256 is just large enough.
    if (size.Width * size.Height >= kPixelsWorthAThread) PngFile::DecodeAhead(_file, PngFile::Alpha::Premultiplied);
}

Bitmap Sprite::ReadPixels() const {
    return PngFile::Decode(_file, PngFile::Alpha::Premultiplied);
}

void Sprite::ReadAhead() const {
    PngFile::DecodeAhead(_file, PngFile::Alpha::Premultiplied);
}

void ReadField(const FieldSource& source, std::shared_ptr<Sprite>& sprite) {
    // A null field clears the sprite without an error; an unknown name clears it too, but is
    // logged.
    sprite = source.IsNull() ? nullptr : Sprite::Find(source.Text());
    if (sprite || source.IsNull()) return;
    Log::Error("There is no sprite '{}'{}", source.Text(), source.Owner ? " for " + source.Owner->Path() : "");
}

}  // namespace ironwake
