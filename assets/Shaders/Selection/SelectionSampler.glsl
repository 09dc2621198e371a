// A white silhouette.
#include "Include/Scene"

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition(WorldPosition());
}
#endif

#ifdef FRAGMENT
void main() {
    fragColor = vec4(1.0);
}
#endif
