#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace ironwake {

// A point of a curve with the slopes at which the curve arrives and leaves.
struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

// A value that changes along cubic segments between keys, and holds still before the first and after
// the last. A curve without keys is 0 everywhere.
struct Curve {
    // In order of time.
    std::vector<Keyframe> Keys;

    // Straight lines through (time, value) points.
    static Curve Linear(const std::vector<Vec2>& points);
    static Curve Constant(float value) { return {{Keyframe{0, value}}}; }

    bool operator==(const Curve&) const = default;

    float Evaluate(float time) const;
    // The time of the last key.
    float Duration() const { return Keys.empty() ? 0 : Keys.back().Time; }
};

}  // namespace ironwake
