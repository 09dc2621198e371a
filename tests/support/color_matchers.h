#pragma once

#include <gmock/gmock.h>

#include "engine/math/color.h"

namespace ironwake {

// Matches a drawn colour, whatever its alpha, allowing for rounding and filtering.
MATCHER_P(LooksLike, expected, "looks like " + FormatColor(expected)) {
    constexpr float kTolerance = 0.03f;
    const Color difference = arg - expected;
    *result_listener << "which is " << FormatColor(arg);
    return std::max({std::abs(difference.R), std::abs(difference.G), std::abs(difference.B)}) <= kTolerance;
}

}  // namespace ironwake
