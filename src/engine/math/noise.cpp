/*
 * Samples stb_perlin's noise at z = 0, centres it on 0.5 and clamps it.
 */
#include "engine/math/noise.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

#include "engine/math/scalar.h"

namespace ironwake {

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * stb_perlin_noise3(x, y, 0, 0, 0, 0));
}

}  // namespace ironwake
