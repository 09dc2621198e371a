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
    std::map<std::string, std::future<Bitmap>> ByPath;
};

Bitmap DecodeNow(const std::string& path) {
    return Bitmap::FromPng(ReadFile(path).value_or(""), path);
}

}  // namespace

PixelSize ReadSize(const std::string& path) {
    PixelSize size;
    if (!stbi_info(path.c_str(), &size.Width, &size.Height, nullptr)) {
        throw std::runtime_error("Cannot read the picture " + path);
    }
    return size;
}

Bitmap Decode(const std::string& path) {
    const auto ahead = Global<PicturesAhead>().ByPath.extract(path);
    return ahead ? ahead.mapped().get() : DecodeNow(path);
}

void DecodeAhead(const std::string& path) {
    if (!Global<Window>().IsOpen()) return;
    std::future<Bitmap>& pixels = Global<PicturesAhead>().ByPath[path];
    if (!pixels.valid()) pixels = std::async(std::launch::async, DecodeNow, path);
}

}  // namespace ironwake::PngFile
