#include "Include/Screen"

#ifdef FRAGMENT
void main() {
    fragColor = texture(_MainTex, vUv);
}
#endif
