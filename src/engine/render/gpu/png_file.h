#pragma once

#include <string>

#include "engine/render/gpu/bitmap.h"

// Pictures on disk. Decoding is slow and its result is large, so an asset reads only the size until it is drawn.
// A file that is no picture gives an exception that names it.
namespace ironwake::PngFile {

PixelSize ReadSize(const std::string& path);
Bitmap Decode(const std::string& path);

// Lets another thread prepare the next `Decode` of this file. Does nothing while no window is open.
void DecodeAhead(const std::string& path);

}  // namespace ironwake::PngFile
