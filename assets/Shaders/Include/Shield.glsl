// A shell of glowing hexagons on a stretched dome: bright along its outline and its foot, and nearly clear where it is
// looked through. For a player inside it, it keeps to the edges of the screen and leaves the aim free.
#pragma queue 3000
#pragma blend Premultiplied
#pragma cull Off
#pragma depth_write Off
#include "Include/Scene"

uniform sampler2D _MainTex = white;
uniform vec4 _TintColor = vec4(1, 1, 1, 1);
uniform float _TileSize = 4;  // in world units

varying vec2 vCells;
varying vec2 vUv;
varying vec3 vOnDome;  // a unit vector from the centre
varying float vRim;
varying float vEyeInside;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vec3 size = vec3(length(OBJECT_TO_WORLD[0]), length(OBJECT_TO_WORLD[1]), length(OBJECT_TO_WORLD[2]));
    vOnDome = aPosition * 2.0;
    vUv = aUv;
    // The cells are wrapped around the keel, which keeps them regular along the sides.
    vec2 section = aPosition.xy * size.xy;
    float around = atan(section.x, section.y + 0.001) * length(section);
    vCells = vec2(asin(clamp(vOnDome.z * 0.9, -1.0, 1.0)) * size.z * 0.5, around) / _TileSize;
    vRim = 1.0 - abs(dot(WorldNormal(), normalize(_CameraPosition - world)));
    vEyeInside = step(distance(_CameraPosition, OBJECT_TO_WORLD[3].xyz), size.x);
    vCells *= 1.0 + vEyeInside;
    gl_Position = ClipPosition(world);
}
#endif

#ifdef FRAGMENT
// `glow` lights the cells beyond their resting state, and `opacity` fades the whole.
vec4 Shield(float glow, float opacity) {
    float lines = texture(_MainTex, vCells).a;
    float rim = vRim * vRim * vRim;
    float foot = max(1.0 - vOnDome.y * 7.0, 0.0);
    float amount = lines * (0.14 + rim * 0.5 + glow * 0.6) + rim * 0.55 + foot * foot * 0.5 + glow * 0.1;
    vec2 onScreen = gl_FragCoord.xy * _TargetSize.zw * 2.0 - 1.0;
    float offCenter = smoothstep(0.15, 1.3, dot(onScreen, onScreen));
    amount = mix(amount, (lines * (0.45 + glow * 0.3) + 0.06) * offCenter, vEyeInside);
    amount = min(amount * opacity * _TintColor.a, 1.0);
    return vec4(_TintColor.rgb + amount * amount * 0.4, 0.85) * amount;
}
#endif
