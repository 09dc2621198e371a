#pragma once

#include <cmath>
#include <cstdint>

#include "base/date_time.h"

// Whole seconds since 1970, as the server counts them.
namespace ironwake::TimeUtils {

// Throws std::out_of_range outside the years 1 to 9999.
inline DateTime ConvertFromUnixTimestamp(int64_t timestamp) {
    return DateTime::FromUnixSeconds(timestamp);
}

// Rounds down, by way of a double.
inline int64_t ConvertToUnixTimestamp(DateTime date) {
    return static_cast<int64_t>(std::floor((date - DateTime::UnixEpoch()).TotalSeconds()));
}

}  // namespace ironwake::TimeUtils
