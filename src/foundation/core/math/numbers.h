#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ironwake {

constexpr bool IsBetween(int value, int minimum, int maximum) {
    return minimum <= value && value <= maximum;
}

// A clamp in which the upper limit wins when the two cross.
constexpr float TrimValue(float value, float min, float max) {
    return std::min(std::max(value, min), max);
}

// Keeps the leading digits and drops the rest: 12345 to two digits is 12000.
inline double TruncateToSignificantDigits(double value, int digits) {
    if (value == 0) return 0;
    const double scale = std::pow(10.0, std::floor(std::log10(std::abs(value))) + 1 - digits);
    return scale * std::trunc(value / scale);
}

// The Halton sequence: numbers in [0, 1) that look random but spread evenly.
constexpr float HaltonRandom(int index, int base) {
    if (base < 2) throw std::invalid_argument("A Halton sequence needs a base of 2 or more");
    double fraction = 1;
    double result = 0;
    for (; index > 0; index /= base) {
        fraction /= base;
        result += fraction * (index % base);
    }
    return static_cast<float>(result);
}

}  // namespace ironwake
