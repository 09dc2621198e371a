// Vertex colours under light that was baked into one part of a shared texture.
#include "Include/Scene"

uniform sampler2D _Lightmap = white;
uniform vec4 _LightmapScaleOffset = vec4(1, 1, 0, 0);

varying vec3 vColor;
varying vec2 vUv;

#ifdef VERTEX
void main() {
    vColor = aColor.rgb;
    vUv = aUv * _LightmapScaleOffset.xy + _LightmapScaleOffset.zw;
    gl_Position = ClipPosition(WorldPosition());
}
#endif

#ifdef FRAGMENT
void main() {
    fragColor = vec4(vColor * texture(_Lightmap, vUv).rgb, 1.0);
}
#endif
