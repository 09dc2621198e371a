#pragma once

#include <algorithm>
#include <vector>

#include "base/enum_names.h"

namespace ironwake {

// The distinct values of an enumeration in ascending order, with the negative ones last.
template <class T>
struct EnumValues {
    static int Count() { return static_cast<int>(EnumEntries<T>().size()); }

    static std::vector<T> Values() {
        std::vector<T> values;
        for (const EnumEntry& entry : EnumEntries<T>()) values.push_back(static_cast<T>(entry.Value));
        std::ranges::sort(values, {}, [](T value) { return static_cast<unsigned>(value); });
        return values;
    }
};

}  // namespace ironwake
