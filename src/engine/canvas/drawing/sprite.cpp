#include "engine/canvas/drawing/sprite.h"

#include <filesystem>

#include "base/globals.h"
#include "base/log.h"
#include "engine/assets/field_reader.h"
#include "engine/render/gpu/png_file.h"

namespace ironwake {

namespace {

constexpr int kPixelsWorthAThread = 256 * 256;

std::string_view Stem(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

// The resource path of every sprite by its name, and the frames of those that are sliced.
struct SpriteCatalogue {
    SpriteCatalogue() {
        for (const std::string& path : Resources::List("Sprites", ".png")) {
            const auto [other, isNew] = Paths.emplace(Stem(path), path);
            if (!isNew) Log::Error("Two sprites have one name: {} and {}", other->second, path);
        }
        ReadDataFile("Sprites/borders", [this](const FieldSource& source) { ReadField(source, Borders); });
    }

    std::map<std::string, std::string> Paths;
    std::map<std::string, Edges, std::less<>> Borders;
};

void Premultiply(Bitmap& bitmap) {
    for (size_t i = 0; i < bitmap.Bytes.size(); i += 4) {
        uint8_t* pixel = &bitmap.Bytes[i];
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
}

Bitmap Halved(const Bitmap& source) {
    const int width = source.Size.Width;
    const int height = source.Size.Height;
    const auto at = [&](int x, int y) {
        return &source.Bytes[(std::min(y, height - 1) * width + std::min(x, width - 1)) * 4];
    };
    Bitmap half(PixelSize{(width + 1) / 2, (height + 1) / 2});
    uint8_t* out = half.Bytes.data();
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            const uint8_t* block[] = {at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)};
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = block[0][channel] + block[1][channel] + block[2][channel] + block[3][channel];
                *out++ = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Find(std::string_view name) {
    return Resources::Load<Sprite>(name);
}

std::shared_ptr<Sprite> Sprite::Named(std::string_view name) {
    std::shared_ptr<Sprite> sprite = Find(name);
    if (!sprite) Log::Error("There is no sprite '{}'", name);
    return sprite;
}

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
    if (size.Width * size.Height >= kPixelsWorthAThread) PngFile::DecodeAhead(_file);
}

Bitmap Sprite::ReadPixels(int halvings) const {
    Bitmap pixels = PngFile::Decode(_file);
    Premultiply(pixels);
    for (int i = 0; i < halvings; ++i) pixels = Halved(pixels);
    return pixels;
}

void ReadField(const FieldSource& source, std::shared_ptr<Sprite>& sprite) {
    sprite = source.IsNull() ? nullptr : Sprite::Find(source.Text());
    if (sprite || source.IsNull()) return;
    Log::Error("There is no sprite '{}'{}", source.Text(), source.Owner ? " for " + source.Owner->Path() : "");
}

}  // namespace ironwake
