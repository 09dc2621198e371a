#pragma once

#include <stdexcept>

namespace ironwake {

// Bytes or text that do not hold the record that was asked for.
class SerializationError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace ironwake
