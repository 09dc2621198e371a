// One half of the healing shell as it closes or opens. A brightness of 1 matches the closed shell.
#include "Include/Shield"

uniform float _Brightness = 1;
uniform float _Side = 1;  // -1 for the port half

#ifdef FRAGMENT
void main() {
    float fromSeam = vOnDome.x * _Side;
    float seam = max(1.0 - fromSeam * 8.0, 0.0);
    fragColor = Shield(max(_Brightness - 1.0, 0.0) + seam * 2.0, min(_Brightness, 1.0) * step(0.0, fromSeam));
}
#endif
