/*
 * Maps elapsed time to progress with one formula per Ease, each going from 0 at the start to 1 at
 * the end.
 */
#include "engine/math/easing.h"

#include "engine/math/scalar.h"

namespace ironwake {

float Eased(Ease ease, float t) {
    // Makes OutBack overshoot by a tenth.
    constexpr float kOvershoot = 1.70158f;

    t = Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * left * left * left;
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        // At t = 0.7, left is 0.3 and the result about 1.08, which then falls back to 1.
        case Ease::OutBack: return 1 - left * left * (left - kOvershoot * t);
    }
    return t;
}

}  // namespace ironwake
