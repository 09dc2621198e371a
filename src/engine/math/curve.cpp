/*
 * Builds curves from keys and evaluates them by finding the segment around a time and running its
 * cubic.
 */
#include "engine/math/curve.h"

namespace ironwake {

Curve Curve::Linear(const std::vector<Vec2>& points) {
    Curve curve;
    for (Vec2 point : points) {
        Keyframe key{point.x, point.y};
        // Points that share a time form a step; setting slopes there would divide by zero.
        if (!curve.Keys.empty() && key.Time > curve.Keys.back().Time) {
            Keyframe& previous = curve.Keys.back();
            key.InTangent = (key.Value - previous.Value) / (key.Time - previous.Time);
            previous.OutTangent = key.InTangent;
        }
        curve.Keys.push_back(key);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    // The next key is strictly later, so the span is above zero and the last of several keys at
    // one time wins.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Keyframe::Time);
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;

    // A cubic Hermite segment, in powers of the fraction of it that has passed.
    const Keyframe& previous = *(next - 1);
    const float span = next->Time - previous.Time;
    const float t = (time - previous.Time) / span;
    const float rise = next->Value - previous.Value;
    const float leaving = previous.OutTangent * span;
    const float arriving = next->InTangent * span;
    // When leaving and arriving both equal rise, as Linear makes them, square and cube are 0 and
    // the segment is straight.
    const float square = 3 * rise - 2 * leaving - arriving;
    const float cube = leaving + arriving - 2 * rise;
    return previous.Value + t * (leaving + t * (square + t * cube));
}

}  // namespace ironwake
