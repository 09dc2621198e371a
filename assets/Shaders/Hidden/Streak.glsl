#include "Include/Screen"

// A blur along one line: xy is its reach to either side, in pixels.
uniform vec4 _Reach;

#ifdef FRAGMENT
void main() {
    vec2 reach = _Reach.xy * _MainTex_TexelSize.xy;
    vec4 inner = texture(_MainTex, vUv - reach * 0.5) + texture(_MainTex, vUv + reach * 0.5);
    vec4 outer = texture(_MainTex, vUv - reach) + texture(_MainTex, vUv + reach);
    fragColor = (3.0 * texture(_MainTex, vUv) + 2.0 * inner + outer) / 9.0;
}
#endif
