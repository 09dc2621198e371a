#pragma once

#include "engine/math/curve.h"

namespace ironwake {

// The curves of the battle's set pieces, over unscaled seconds.
struct CurvesList {
    // A newcomer's share of its size, and its height.
    Curve EntityScaleAnimationCurve;
    Curve EntitySpawnPositionAnimCurve;

    // The slow motion and the banner that greet a boss.
    Curve BossTimescaleCurve;
    Curve BossMessageAlphaCurve;

    static void Fields(auto& self, auto&& field) {
        field("entityScaleAnimationCurve", self.EntityScaleAnimationCurve);
        field("entitySpawnPositionAnimCurve", self.EntitySpawnPositionAnimCurve);
        field("bossTimescaleCurve", self.BossTimescaleCurve);
        field("bossMessageAlphaCurve", self.BossMessageAlphaCurve);
    }
};

}  // namespace ironwake
