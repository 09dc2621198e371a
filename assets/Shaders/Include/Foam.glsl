// For what is drawn into the foam buffer, where amounts of foam add up: a little pales the water, more is white lace.
#pragma queue 3000
#pragma blend Additive
#pragma cull Off
#pragma depth_test Off
#pragma depth_write Off
#include "Include/Scene"

varying vec2 vUv;
varying float vOpacity;

#ifdef VERTEX
void main() {
    vUv = aUv;
    vOpacity = aColor.a;
    // Level with the swell's mean, or from the deck a ship's foam would be seen behind it.
    vec3 world = WorldPosition();
    gl_Position = ClipPosition(vec3(world.x, -0.2, world.z));
}
#endif

#ifdef FRAGMENT
vec4 Foam(float amount) {
    return vec4(vec3(amount * vOpacity), 1.0);
}
#endif
