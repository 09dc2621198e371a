// A dome that grows from its foot, and falls away from its top. With BURSTS, rings close in on places that were hit.
#include "Include/Shield"

uniform float _Assembly = 1;
uniform float _Disassembly = 1;
uniform float _Brightness = 0;
#ifdef BURSTS
uniform vec4 _Bursts[8];  // place on the texture, intensity, size
#endif

#ifdef FRAGMENT
void main() {
    float belowEdge = min(_Assembly, _Disassembly) * 1.15 - vOnDome.y;
    float glow = _Brightness + max(1.0 - belowEdge * 8.0, 0.0) * 2.0;
#ifdef BURSTS
    for (int i = 0; i < 8; ++i) {
        vec4 burst = _Bursts[i];
        float fromRing = abs(distance(vUv, burst.xy) - burst.w * burst.z);
        glow += max(1.0 - fromRing * 25.0, 0.0) * burst.z * 2.5;
    }
#endif
    fragColor = Shield(glow, step(0.0, belowEdge));
}
#endif
