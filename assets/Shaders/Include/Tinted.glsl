// A texture times the vertex colour and a tint, unlit. With ADDITIVE it fades in haze instead of taking its colour;
// with CUTOUT it is either there or not.
#include "Include/Scene"

uniform sampler2D _MainTex = white;
uniform vec4 _TintColor = vec4(1, 1, 1, 1);
uniform vec2 _Tiling = vec2(1, 1);
uniform vec2 _Scroll = vec2(0, 0);  // texture lengths a second
// How much of the background an additive thing hides. With none, every colour turns white against a bright sky.
uniform float _Cover = 0;
// How white an additive thing burns where it is densest.
uniform float _Core = 0;
// It hides and is hidden as if it were nearer by this share of its distance.
uniform float _Nearer = 0;

varying vec4 vColor;
varying vec2 vUv;
varying float vHaze;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vColor = aColor * _TintColor;
    vUv = aUv * _Tiling + fract(_Scroll * _Time);
    vHaze = Haze(world);
#ifdef NEAR_FADE
    vColor.a *= smoothstep(NEAR_FADE * 0.5, NEAR_FADE, distance(world, _CameraPosition));
#endif
#ifdef ADDITIVE
    vColor.a *= 1.0 - vHaze;
#endif
    gl_Position = ClipPosition(mix(world, _CameraPosition, _Nearer));
}
#endif

#ifdef FRAGMENT
void main() {
    fragColor = texture(_MainTex, vUv) * vColor;
#ifdef CUTOUT
    if (fragColor.a < 0.5) discard;
#endif
#ifdef ADDITIVE
    fragColor.a = min(fragColor.a, 1.0);
    float heat = fragColor.a * fragColor.a;
    fragColor = vec4(mix(fragColor.rgb, vec3(1.0), _Core * heat * heat), _Cover) * fragColor.a;
#else
    fragColor.rgb = mix(fragColor.rgb, _FogColor, vHaze);
#endif
}
#endif
