#pragma once

#include <array>
#include <istream>

#include "base/bytes.h"

namespace ironwake::StreamExtensions {

// Everything left in a stream, read a kilobyte at a time until a read finds nothing. A stream that breaks on the
// way throws, rather than passing for a shorter one.
inline Bytes ReadAll(std::istream& stream) {
    Bytes data;
    std::array<char, 1024> block;
    while (true) {
        stream.read(block.data(), block.size());
        const auto count = static_cast<size_t>(stream.gcount());
        if (count == 0) break;
        data.insert(data.end(), block.begin(), block.begin() + count);
    }
    if (stream.bad()) throw std::ios_base::failure("The stream broke while it was being read");
    return data;
}

}  // namespace ironwake::StreamExtensions
