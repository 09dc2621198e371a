/*
 * Evaluates a gradient by finding the keys on either side of a time and blending them.
 */
#include "engine/math/gradient.h"

namespace ironwake {

Color Gradient::Evaluate(float time) const {
    if (Keys.empty()) return kWhite;
    // At a time that several keys share, the last one wins.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &GradientKey::Time);
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;

    const GradientKey& previous = *(next - 1);
    return Lerp(previous.Value, next->Value, InverseLerp(previous.Time, next->Time, time));
}

}  // namespace ironwake
