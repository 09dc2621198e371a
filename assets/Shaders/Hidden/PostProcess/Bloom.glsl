#include "Include/Screen"

uniform sampler2D _BlurTex = black;
uniform float _Intensity = 1;
uniform float _Threshold = 0.7;

#ifdef FRAGMENT
void main() {
    vec3 glow = max(texture(_BlurTex, vUv).rgb - _Threshold, 0.0) * _Intensity;
    fragColor = vec4(texture(_MainTex, vUv).rgb + glow, 1.0);
}
#endif
