// The selection buffer holds blurred silhouettes, so an outline runs where it is half lit.
#include "Include/Screen"

uniform sampler2D _SelectionBuffer = black;
uniform sampler2D _FillPattern = white;
uniform vec4 _FillColor = vec4(1, 1, 1, 1);
uniform float _FillPatternSpeed = 2;
uniform float _OutlineHardness = 3;
uniform float _Time;

#ifdef FRAGMENT
void main() {
    float selected = texture(_SelectionBuffer, vUv).r;
    float outline = min(selected * (1.0 - selected) * _OutlineHardness * 2.0, 1.0);
    float pattern = texture(_FillPattern, gl_FragCoord.xy / 64.0 + fract(_Time * _FillPatternSpeed * 0.1)).a;
    float cover = max(outline, selected * pattern * _FillColor.a * 0.5);
    fragColor = vec4(mix(texture(_MainTex, vUv).rgb, _FillColor.rgb, cover), 1.0);
}
#endif
