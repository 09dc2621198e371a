#pragma once

#include <istream>
#include <iterator>

#include "base/bytes.h"

namespace ironwake::StreamExtensions {

inline Bytes ReadAll(std::istream& stream) {
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace ironwake::StreamExtensions
