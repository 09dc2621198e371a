#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace ironwake {

// Equality and hashing given as functions, for keys that should match in a way of their own. It serves an
// unordered container as both of its policies.
template <class T>
class FuncEqualityComparer {
public:
    using Comparer = std::function<bool(const T&, const T&)>;
    using Hash = std::function<int32_t(const T&)>;

    // Every value hashes to 0, so the comparer alone tells keys apart.
    explicit FuncEqualityComparer(Comparer comparer)
        : FuncEqualityComparer(std::move(comparer), [](const T&) { return 0; }) {}
    FuncEqualityComparer(Comparer comparer, Hash hash) : _comparer(std::move(comparer)), _hash(std::move(hash)) {}

    bool Equals(const T& x, const T& y) const { return _comparer(x, y); }
    int32_t GetHashCode(const T& value) const { return _hash(value); }

    bool operator()(const T& x, const T& y) const { return Equals(x, y); }
    std::size_t operator()(const T& value) const { return static_cast<uint32_t>(GetHashCode(value)); }

private:
    Comparer _comparer;
    Hash _hash;
};

}  // namespace ironwake
