#include "engine/render/gpu/png_file.h"

#include <stb/stb_image.h>

#include <future>
#include <map>

#include "base/files.h"
#include "base/globals.h"
#include "engine/platform/window.h"

namespace ironwake::PngFile {
namespace {

struct PicturesAhead {
    std::map<std::pair<std::string, Alpha>, std::future<Bitmap>> ByPath;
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

Bitmap DecodeNow(const std::string& path, Alpha alpha) {
    Bitmap pixels = Bitmap::FromPng(ReadFile(path).value_or(""), path);
    if (alpha == Alpha::Premultiplied) Premultiply(pixels);
    return pixels;
}

}  // namespace

PixelSize ReadSize(const std::string& path) {
    PixelSize size;
    if (!stbi_info(path.c_str(), &size.Width, &size.Height, nullptr)) {
        throw std::runtime_error("Cannot read the picture " + path);
    }
    return size;
}

Bitmap Decode(const std::string& path, Alpha alpha) {
    const auto ahead = Global<PicturesAhead>().ByPath.extract({path, alpha});
    return ahead ? ahead.mapped().get() : DecodeNow(path, alpha);
}

void DecodeAhead(const std::string& path, Alpha alpha) {
    if (!Global<Window>().IsOpen()) return;
    std::future<Bitmap>& pixels = Global<PicturesAhead>().ByPath[{path, alpha}];
    if (!pixels.valid()) pixels = std::async(std::launch::async, DecodeNow, path, alpha);
}

}  // namespace ironwake::PngFile
