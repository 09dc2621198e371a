#include "Include/SmoothEdges"

#ifdef FRAGMENT
void main() {
    fragColor = vec4(SmoothedColor(), 1.0);
}
#endif
