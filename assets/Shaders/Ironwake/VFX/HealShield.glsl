// The closed shell of a ship that heals itself. Bands of light climb it.
#include "Include/Shield"

uniform float _HitReaction = 0;

#ifdef FRAGMENT
void main() {
    float band = max(1.0 - abs(fract(vOnDome.y * 0.8 - _Time * 0.6) - 0.5) * 7.0, 0.0);
    fragColor = Shield(band * 0.6 + _HitReaction, 1.0);
}
#endif
