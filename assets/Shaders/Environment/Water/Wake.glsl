// A strip of foam with a crest along each edge and churned water down the middle.
#include "Include/Foam"

uniform float _Edges = 1;
uniform float _Middle = 1;
uniform float _Strength = 1;

#ifdef FRAGMENT
void main() {
    float pulse = sin(vUv.x * 6.2831853 + step(0.5, vUv.y) * 2.0);
    float across = abs(vUv.y * 2.0 - 1.0);
    float edges = smoothstep(0.35, 0.85, across) * smoothstep(1.0, 0.85, across + pulse * 0.03) * (0.85 + pulse * 0.15);
    fragColor = Foam((edges * _Edges + smoothstep(1.0, 0.15, across) * _Middle) * _Strength);
}
#endif
