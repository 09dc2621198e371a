#pragma once

namespace ironwake {

// Smooth gradient noise in [0, 1], with features about one unit across. It is 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

}  // namespace ironwake
