#pragma once

#include <exception>
#include <string>

namespace ironwake::ExceptionExtensions {

// The messages of an error and of each one nested in it, with nothing between them.
inline std::string Flatten(const std::exception& error) {
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return error.what() + Flatten(inner);
    }
    return error.what();
}

}  // namespace ironwake::ExceptionExtensions
