// Vertex colours as they are, with neither light nor haze.
#include "Include/Scene"

uniform vec4 _Color = vec4(1, 1, 1, 1);

varying vec4 vColor;

#ifdef VERTEX
void main() {
    vColor = aColor * _Color;
    gl_Position = ClipPosition(WorldPosition());
}
#endif

#ifdef FRAGMENT
void main() {
    fragColor = vColor;
}
#endif
