// Painted, matt surfaces. Faces are flat, so light and haze are worked out once a vertex.
#include "Include/Scene"

uniform vec4 _Color = vec4(1, 1, 1, 1);

varying vec3 vColor;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vColor = mix(aColor.rgb * _Color.rgb * Daylight(WorldNormal()), _FogColor, Haze(world));
    gl_Position = ClipPosition(world);
}
#endif

#ifdef FRAGMENT
void main() {
    fragColor = vec4(vColor, 1.0);
}
#endif
