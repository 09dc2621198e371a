/*
 * Keeps pictures as tightly packed bytes, bottom row first, and converts them from and to PNG,
 * whose rows run from the top. FromRowsReversed does that turning for loading, saving and Flipped
 * alike. At and Set go through OffsetOf, which checks the coordinates.
 */
#include "engine/render/gpu/bitmap.h"

#include <fmt/core.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace ironwake {
namespace {

uint8_t ToByte(float channel) {
    // Adding 0.5 makes the cast round to the nearest: 0.5 becomes 128, and 1 stays 255.
    return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

size_t OffsetOf(const Bitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.Size.Width || y >= bitmap.Size.Height) {
        throw std::out_of_range(fmt::format("Pixel ({}, {}) lies outside the bitmap", x, y));
    }
    // In an RGBA bitmap 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    return (static_cast<size_t>(y) * bitmap.Size.Width + x) * bitmap.Channels;
}

Bitmap FromRowsReversed(const uint8_t* rows, PixelSize size, int channels) {
    Bitmap bitmap;
    bitmap.Size = size;
    bitmap.Channels = channels;
    const size_t row = static_cast<size_t>(size.Width) * channels;
    bitmap.Bytes.reserve(row * size.Height);
    // Counts from Height down to 1 and uses y - 1, since an unsigned y could never fall below 0 to
    // end the loop.
    for (size_t y = size.Height; y > 0; --y)
        bitmap.Bytes.insert(bitmap.Bytes.end(), rows + (y - 1) * row, rows + y * row);
    return bitmap;
}

void AppendToFile(void* file, void* bytes, int count) {
    static_cast<std::ofstream*>(file)->write(static_cast<const char*>(bytes), count);
}

}  // namespace

PackedColor PackedColor::From(const Color& color) {
    return {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)};
}

Bitmap::Bitmap(PixelSize size, int channels)
    : Size(size), Channels(channels), Bytes(static_cast<size_t>(size.Width) * size.Height * channels) {}

Bitmap Bitmap::FromPng(std::string_view file, std::string_view name) {
    PixelSize size;
    // The 4 asks the decoder for RGBA whatever the file holds, which is why 4 is passed on below.
    // The deleter frees the pixels even if copying them throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &size.Width,
                              &size.Height, nullptr, 4),
        stbi_image_free);
    if (!pixels) throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", name, stbi_failure_reason()));

    return FromRowsReversed(pixels.get(), size, 4);
}

void Bitmap::SavePng(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    // The flipped copy lives until the whole expression ends, so its data outlasts the call. The
    // final 0 means rows without padding.
    const bool encoded =
        stbi_write_png_to_func(AppendToFile, &file, Size.Width, Size.Height, Channels, Flipped().Bytes.data(), 0) != 0;
    // Flushing brings out write errors that buffering would otherwise hide until the file closes.
    if (!encoded || !file.flush()) throw std::runtime_error("Cannot write the picture " + path);
}

Color Bitmap::At(int x, int y) const {
    const uint8_t* pixel = &Bytes[OffsetOf(*this, x, y)];
    // The single channel is read as red, matching Set, which stores red there.
    if (Channels == 1) return {pixel[0] / 255.0f, 0, 0, 1};
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::Set(int x, int y, const Color& color) {
    const PackedColor packed = PackedColor::From(color);
    // Copies the first Channels bytes of the packed colour, so R must remain its first member.
    std::memcpy(&Bytes[OffsetOf(*this, x, y)], &packed, Channels);
}

Bitmap Bitmap::Flipped() const {
    return FromRowsReversed(Bytes.data(), Size, Channels);
}

}  // namespace ironwake
