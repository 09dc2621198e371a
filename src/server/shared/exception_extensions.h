#pragma once

#include <exception>
#include <string>

namespace ironwake::ExceptionExtensions {

inline std::string Flatten(const std::exception& error);

// The messages of an error and of each one nested in it, with nothing between them. No error gives the empty text,
// and so does a thrown value that is no error, as it has no message.
inline std::string Flatten(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        return Flatten(thrown);
    } catch (...) {
        return {};
    }
}

inline std::string Flatten(const std::exception& error) {
    // An error may be marked as nesting another without holding one, when it was thrown outside a handler.
    const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
    return error.what() + (nested ? Flatten(nested->nested_ptr()) : std::string());
}

}  // namespace ironwake::ExceptionExtensions
