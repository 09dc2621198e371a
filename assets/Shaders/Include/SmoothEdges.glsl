// Softens stair-steps in a finished picture, for renderers that cannot afford multisampling.
#include "Include/Screen"

uniform float _EdgeSmoothing;  // 1 when the camera's picture needs it, else 0

#ifdef FRAGMENT
float Brightness(vec3 color) {
    return dot(color, vec3(0.3, 0.59, 0.11));
}

vec3 Tap(vec2 pixels) {
    return texture(_MainTex, vUv + pixels * _MainTex_TexelSize.xy).rgb;
}

// Four taps between pixels find the run of an edge; two more blend along it.
vec3 SmoothedColor() {
    float nw = Brightness(Tap(vec2(-0.5, 0.5)));
    float ne = Brightness(Tap(vec2(0.5, 0.5)));
    float sw = Brightness(Tap(vec2(-0.5, -0.5)));
    float se = Brightness(Tap(vec2(0.5, -0.5)));
    vec2 along = vec2(nw + ne - sw - se, nw + sw - ne - se);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.08), -4.0, 4.0) * (0.25 * _EdgeSmoothing);
    return (Tap(along) + Tap(-along)) * 0.5;
}
#endif
