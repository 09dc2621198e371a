// Fills the water buffer. Red and blue: the surface's tilt along x and z, level at 0.5. Green: how deep the water
// looks, which is less over shoals and in the crests of waves. Alpha: 1 less the foam of surf and whitecaps.
#pragma depth_test Off
#pragma depth_write Off
#include "Include/Waves"

uniform sampler2D _Chart = white;
uniform float _Whitecaps = 0.5;

// As the charts were drawn.
const float kChartReach = 480.0;
const float kOpenWater = 40.0;

varying vec2 vPlace;
varying vec4 vWaves;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vPlace = world.xz;
    vWaves = WaveCoordinates(world.xz);
    gl_Position = ClipPosition(world);
}
#endif

#ifdef FRAGMENT
void main() {
    // Sharper than the mipmaps would have it: at a grazing angle they blur away the whole sea.
    vec4 chop = texture(_MainWaterTex, vWaves.xy, -1.5) - 0.5;
    vec4 cross = texture(_MainWaterTex, vWaves.zw, -1.5) - 0.5;
    float chart = texture(_Chart, vPlace / (2.0 * kChartReach) + 0.5).r;

    vec2 away = vPlace - _CameraPosition.xz;
    vec3 swell = Swell(vPlace) / (1.0 + dot(away, away) * 0.00004);
    vec2 tilt = (chop.xy + cross.xy * kCrossSea) * _WaveScale - swell.yz * 0.45;
    float height = chop.a + cross.a * 1.2 + swell.x * 0.2;

    float offshore = chart * chart * kOpenWater + height * 2.0;
    float depth = smoothstep(0.15, 1.0, chart) * (0.8 - height * 0.33);
    float breakers = abs(fract(offshore * 0.22 + fract(_Time * 0.2)) - 0.5) * 2.0;
    float surf = smoothstep(7.0, 0.0, offshore) * (0.55 + 0.45 * breakers);
    float whitecap = smoothstep(0.4, 0.8, height) * _Whitecaps;
    fragColor = vec4(tilt.x * 0.5 + 0.5, depth, tilt.y * 0.5 + 0.5, 1.0 - max(surf, whitecap));
}
#endif
