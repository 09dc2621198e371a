// A widget on a display that is still finding its signal: torn bands of it drop out or flash cyan, over faint
// scanlines, as strongly as `_Glitch` says. `_NormalizedTime` reshuffles the bands some sixteen times an animation.
#include "Include/Canvas"

uniform float _Glitch = 0;
uniform float _NormalizedTime = 0;

#ifdef FRAGMENT
float Luck(vec2 seed) {
    return fract(sin(dot(seed, vec2(12.9898, 78.233))) * 43758.5453);
}

void main() {
    float glitch = clamp(_Glitch, 0.0, 1.0);
    float tick = floor(_NormalizedTime * 16.0);
    // Measured in screen heights, so that the bands look alike at any size.
    float height = gl_FragCoord.y * _PixelToClip.y * 0.5;
    // Bands of two widths: a wide one is torn whole, or split into narrow ones.
    float wide = floor(height * 24.0);
    float narrow = floor(height * 96.0);
    float luck = Luck(vec2(Luck(vec2(wide, tick)) > 0.5 ? wide : narrow + 100.0, tick));

    vec4 color = CanvasColor(vUv);
    float flash = step(1.0 - 0.16 * glitch, luck);
    float gone = step(luck, 0.4 * glitch);
    color.rgb = mix(color.rgb, vec3(0.24, 0.78, 0.91) * color.a, flash * 0.65);

    float scanline = mod(floor(gl_FragCoord.y * 0.5), 2.0);
    float flicker = 1.0 - glitch * (0.22 * scanline + 0.25 * Luck(vec2(tick, 7.0)));
    fragColor = color * (1.0 - gone) * flicker;
}
#endif
