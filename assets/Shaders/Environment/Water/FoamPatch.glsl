// Foam in the shape of a picture's alpha.
#include "Include/Foam"

uniform sampler2D _MainTex = white;

#ifdef FRAGMENT
void main() {
    fragColor = Foam(texture(_MainTex, vUv).a);
}
#endif
