// A widget on a failing display: bands of it drop out and flash cyan, as strongly as `_Glitch` says.
#include "Include/Canvas"

uniform float _Glitch = 0;
uniform float _NormalizedTime = 0;

#ifdef FRAGMENT
void main() {
    float band = floor(gl_FragCoord.y / 4.0);
    float luck = fract(sin(band * 12.9898 + floor(_NormalizedTime * 12.0) * 78.233) * 43758.5453);
    vec4 color = CanvasColor(vUv);
    color.rgb = mix(color.rgb, vec3(0.24, 0.78, 0.91) * color.a, step(0.7, luck) * min(_Glitch, 1.0));
    fragColor = color * (1.0 - step(luck, 0.3) * min(_Glitch, 1.0));
}
#endif
