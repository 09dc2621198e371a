#pragma once

#include <vector>

#include "engine/math/color.h"

namespace ironwake {

struct GradientKey {
    float Time = 0;
    Color Value = kWhite;

    bool operator==(const GradientKey&) const = default;
};

// A colour that blends linearly between keys and holds still beyond them. Without keys it is white.
struct Gradient {
    // In order of time.
    std::vector<GradientKey> Keys;

    bool operator==(const Gradient&) const = default;

    Color Evaluate(float time) const;
};

}  // namespace ironwake
