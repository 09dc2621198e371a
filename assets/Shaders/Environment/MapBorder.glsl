// The edge of the play area: a pattern on the water that repeats `_MainTexScale` times along each side.
#pragma queue 3000
#pragma blend Alpha
#pragma cull Off
#pragma depth_write Off
#include "Include/Scene"

uniform sampler2D _MainTex = white;
uniform float _MainTexScale = 15;
uniform vec4 _TintColor = vec4(1, 1, 1, 1);

varying vec2 vUv;
varying float vOpacity;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vUv = aUv * _MainTexScale;
    vOpacity = aColor.a * (1.0 - Haze(world));
    gl_Position = ClipPosition(world);
}
#endif

#ifdef FRAGMENT
void main() {
    fragColor = texture(_MainTex, vUv) * _TintColor;
    fragColor.a *= vOpacity;
}
#endif
