#include "engine/canvas/drawing/sprite.h"

#include <stb_image.h>

#include <filesystem>
#include <unordered_map>

#include "base/files.h"
#include "base/globals.h"
#include "base/log.h"
#include "serialization/json.h"

namespace ironwake {

namespace {

// Every sprite file by its name, and the sprites that have been asked for.
struct SpriteCatalogue {
    SpriteCatalogue() {
        const std::string folder = AssetsFolder() + "/Sprites";
        std::error_code noSuchFolder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, noSuchFolder)) {
            if (entry.path().extension() != ".png") continue;
            const auto [other, isNew] = Files.emplace(entry.path().stem(), entry.path());
            if (!isNew) Log::Error("Two sprites have one name: {} and {}", other->second, entry.path().string());
        }
        Borders = Json::Parse(ReadFile(folder + "/borders.json").value_or("{}"));
    }

    std::shared_ptr<Sprite> Open(const std::string& name) const {
        const auto listed = Files.find(name);
        const std::string file = listed != Files.end() ? listed->second : AssetsFolder() + "/" + name + ".png";
        if (!std::filesystem::is_regular_file(file)) return nullptr;

        const Json* border = Borders.Find(std::filesystem::path(file).stem().string());
        return std::make_shared<Sprite>(file, border ? Edges::FromJson(*border) : Edges{});
    }

    std::unordered_map<std::string, std::string> Files;
    Json Borders;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> Opened;
};

void Premultiply(Bitmap& bitmap) {
    for (size_t i = 0; i < bitmap.Bytes.size(); i += 4) {
        uint8_t* pixel = &bitmap.Bytes[i];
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

std::shared_ptr<Sprite> Sprite::Find(const std::string& name) {
    SpriteCatalogue& catalogue = Global<SpriteCatalogue>();
    std::shared_ptr<Sprite>& sprite = catalogue.Opened[name];
    if (!sprite) sprite = catalogue.Open(name);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Named(const std::string& name) {
    std::shared_ptr<Sprite> sprite = Find(name);
    if (!sprite) Log::Error("There is no sprite '{}'", name);
    return sprite;
}

Sprite::Sprite(std::string file, Edges border)
    : _file(std::move(file)), _name(std::filesystem::path(_file).stem()), _border(border) {
    int width = 0;
    int height = 0;
    if (!stbi_info(_file.c_str(), &width, &height, nullptr)) throw std::runtime_error("Cannot read " + _file);
    _size = Vec2(width, height);
}

Bitmap Sprite::ReadPixels(int halvings) const {
    Bitmap pixels = Bitmap::FromPng(ReadFile(_file).value_or(""), _file);
    Premultiply(pixels);
    for (int i = 0; i < halvings; ++i) pixels = Halved(pixels);
    return pixels;
}

}  // namespace ironwake
