#pragma once

#include <cstdint>
#include <string_view>

#include "base/big_integer.h"

namespace ironwake {

// Counts a reported statistic toward an achievement or a daily challenge: "Sum" adds the counts up, and any other
// calculation keeps the largest. False when the report was no new record.
inline bool CountStatistic(BigInteger& progress, std::string_view calculationType, int64_t count) {
    if (calculationType == "Sum") {
        progress += count;
        return true;
    }
    if (progress >= count) return false;
    progress = count;
    return true;
}

}  // namespace ironwake
