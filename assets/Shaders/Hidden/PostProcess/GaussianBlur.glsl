// Pass 0 blurs across, pass 1 down. Each tap but the first is read on both sides.
#include "Include/Screen"

uniform float _Iterations = 1;
uniform float _Weight[11];
uniform float _Offset[11];

#ifdef FRAGMENT
void main() {
    vec2 texel = _MainTex_TexelSize.xy * (PASS == 0 ? vec2(1.0, 0.0) : vec2(0.0, 1.0));
    fragColor = texture(_MainTex, vUv) * _Weight[0];
    for (int i = 1; i < int(_Iterations); ++i) {
        vec2 offset = texel * _Offset[i];
        fragColor += (texture(_MainTex, vUv + offset) + texture(_MainTex, vUv - offset)) * _Weight[i];
    }
}
#endif
