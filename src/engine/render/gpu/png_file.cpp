#include "engine/render/gpu/png_file.h"

#include <stb/stb_image.h>

#include <chrono>
#include <future>
#include <map>

#include "base/files.h"
#include "base/globals.h"
#include "engine/platform/window.h"

namespace ironwake::PngFile {
namespace {

using Clock = std::chrono::steady_clock;

// A picture that is not drawn soon after it was asked for, such as a camouflage that waits for its ship, is let go
// rather than held for the whole game: it is decoded again when it is drawn at last.
constexpr Clock::duration kLongestWaitUndrawn = std::chrono::seconds(10);

struct PictureAhead {
    std::future<Bitmap> Pixels;
    Clock::time_point Asked;
};

struct PicturesAhead {
    std::map<std::pair<std::string, Alpha>, PictureAhead> ByPath;

    // Only finished ones: dropping a future that still runs would wait for it.
    void ForgetUndrawn() {
        const Clock::time_point now = Clock::now();
        std::erase_if(ByPath, [now](const auto& entry) {
            const PictureAhead& picture = entry.second;
            return now - picture.Asked > kLongestWaitUndrawn &&
                   picture.Pixels.wait_for(Clock::duration::zero()) == std::future_status::ready;
        });
    }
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
    PicturesAhead& ahead = Global<PicturesAhead>();
    const auto found = ahead.ByPath.extract({path, alpha});
    ahead.ForgetUndrawn();
    return found ? found.mapped().Pixels.get() : DecodeNow(path, alpha);
}

void DecodeAhead(const std::string& path, Alpha alpha) {
    if (!Global<Window>().IsOpen()) return;
    PicturesAhead& ahead = Global<PicturesAhead>();
    ahead.ForgetUndrawn();
    PictureAhead& picture = ahead.ByPath[{path, alpha}];
    if (picture.Pixels.valid()) return;
    picture = {std::async(std::launch::async, DecodeNow, path, alpha), Clock::now()};
}

}  // namespace ironwake::PngFile
