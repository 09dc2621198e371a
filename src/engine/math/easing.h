#pragma once

namespace ironwake {

// The pace of an animation: "In" starts gently, "Out" ends gently, and "Back" overshoots a little.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutCubic, InOutSine, OutBack };

// How far an animation has come when the fraction `t` (clamped) of its time has passed.
float Eased(Ease ease, float t);

}  // namespace ironwake
