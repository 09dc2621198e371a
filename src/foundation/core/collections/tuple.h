/*
 * Groups two values that compare member by member and hash together.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/format.h"

namespace ironwake {

// A pair that can be shown and hashed.
template <class T1, class T2>
struct Tuple {
    T1 Item1{};
    T2 Item2{};

    bool operator==(const Tuple&) const = default;

    // The shift makes order count: item hashes 1 and 2 give 8 ^ 2 = 10, but 2 and 1 give 17.
    uint32_t GetHashCode() const { return static_cast<uint32_t>(std::hash<T1>()(Item1) << 3 ^ std::hash<T2>()(Item2)); }

    std::string ToString(std::string_view format = "{0},{1}") const { return Format(format, Item1, Item2); }
};

}  // namespace ironwake
