// Smooths edges and grades colours in one pass. The table is a row of square tiles, one for each level of blue.
#include "Include/SmoothEdges"

uniform sampler2D _LUT;
uniform vec4 _LUTParams;  // 1 / width, 1 / height, height - 1
uniform float _Aberration = 0;
uniform float _Desaturation = 0;

#ifdef FRAGMENT
vec3 Graded(vec3 color) {
    vec3 cell = color * _LUTParams.z;
    float tile = floor(cell.b);
    vec2 uv = (cell.rg + 0.5) * _LUTParams.xy + vec2(tile * _LUTParams.y, 0.0);
    return mix(texture(_LUT, uv).rgb, texture(_LUT, uv + vec2(_LUTParams.y, 0.0)).rgb, cell.b - tile);
}

void main() {
    vec3 color = SmoothedColor();
#ifdef ABERRATION_ON
    vec2 fringe = (vUv - 0.5) * _Aberration * 0.05;
    color.r = texture(_MainTex, vUv - fringe).r;
    color.b = texture(_MainTex, vUv + fringe).b;
#endif
    color = Graded(color);
    fragColor = vec4(mix(color, vec3(Brightness(color)), _Desaturation), 1.0);
}
#endif
