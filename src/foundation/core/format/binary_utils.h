#pragma once

#include <istream>

#include "base/bytes.h"

namespace ironwake::BinaryUtils {

// Everything up to the end of the stream. Throws when reading fails on the way.
inline Bytes ReadAllBytes(std::istream& stream) {
    Bytes bytes;
    char chunk[4096];
    while (stream.read(chunk, sizeof chunk) || stream.gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + stream.gcount());
    }
    if (stream.bad()) throw std::ios::failure("Cannot read the stream");
    return bytes;
}

}  // namespace ironwake::BinaryUtils
