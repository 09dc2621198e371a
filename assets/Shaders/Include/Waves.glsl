// The shape of the sea's surface.
#include "Include/Scene"

uniform sampler2D _MainWaterTex;
uniform sampler2D _DetailWaterTex;
uniform float _MainTexSize = 30;
uniform float _DetailTexSize = 12;
uniform float _WaveScale = 1;
uniform float _DetailIntensity = 0.3;

const float kTurn = 6.2831853;

// Every speed here makes a whole number of cycles in the hour after which `_Time` starts over.
vec2 Drift(vec2 tilesPerSecond) {
    return fract(tilesPerSecond * _Time);
}

// Two trains of waves that cross at an odd angle and in an odd ratio of sizes, so that their sum never repeats.
const mat2 kCrossSea = mat2(0.8, 0.6, -0.6, 0.8);

vec4 WaveCoordinates(vec2 place) {
    vec2 tiles = place / _MainTexSize;
    return vec4(tiles + Drift(vec2(0.025, 0.01)), kCrossSea * tiles * 0.43 + Drift(vec2(-0.005, 0.0125)));
}

vec2 RippleCoordinates(vec2 place) {
    return place / _DetailTexSize + Drift(vec2(-0.0125, 0.015));
}

// The long swell: (height from -1 to 1, slope along x, slope along z).
vec3 Swell(vec2 place) {
    const vec3 alongX = vec3(0.27, 0.11, -0.35);
    const vec3 alongZ = vec3(0.09, -0.19, 0.31);
    const vec3 shares = vec3(0.42, 0.4, 0.18);
    vec3 phases = place.x * alongX + place.y * alongZ + kTurn * fract(vec3(0.19, 0.15, 0.26) * _Time);
    vec3 slopes = cos(phases) * shares;
    return vec3(dot(sin(phases), shares), dot(slopes, alongX), dot(slopes, alongZ));
}
