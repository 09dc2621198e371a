#include "Include/Canvas"

#ifdef FRAGMENT
void main() {
    fragColor = CanvasColor(vUv);
}
#endif
