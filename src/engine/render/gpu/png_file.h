#pragma once

#include <string>

#include "engine/render/gpu/bitmap.h"

// Pictures on disk. Decoding is slow and its result is large, so an asset reads only the size until it is drawn.
// A file that is no picture gives an exception that names it.
namespace ironwake::PngFile {

// Colours as the file has them, or already multiplied by their opacity, as the interface blends them.
enum class Alpha { Straight, Premultiplied };

PixelSize ReadSize(const std::string& path);
Bitmap Decode(const std::string& path, Alpha alpha = Alpha::Straight);

// Lets another thread prepare the next `Decode` of this file with this alpha, if it comes within ten seconds. Does
// nothing while no window is open.
void DecodeAhead(const std::string& path, Alpha alpha = Alpha::Straight);

}  // namespace ironwake::PngFile
