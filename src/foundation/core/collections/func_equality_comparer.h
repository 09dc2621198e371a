#pragma once

#include <cstddef>
#include <functional>

namespace ironwake {

// Equality and hashing given as functions. It serves an unordered container as both of its policies.
template <class T>
struct FuncEqualityComparer {
    std::function<bool(const T&, const T&)> Equals;
    std::function<std::size_t(const T&)> GetHashCode = [](const T&) { return 0; };

    bool operator()(const T& x, const T& y) const { return Equals(x, y); }
    std::size_t operator()(const T& value) const { return GetHashCode(value); }
};

}  // namespace ironwake
