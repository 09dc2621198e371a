// Painted steel under a camouflage, which covers as much of the livery as the vertex's alpha allows.
#include "Include/Scene"

uniform sampler2D _CamoTex = black;
uniform float _CamoScale = 0.25;
// Tints the edges that turn away from the eye, which sets a ship off from the sea.
uniform vec4 _Emission = vec4(0, 0, 0, 1);

varying vec4 vLivery;
varying vec3 vLight;
varying vec3 vGlow;
varying vec2 vCamoUv;
#ifdef ABOVE_WATER_ONLY
varying float vHeight;
#endif

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    vec3 toEye = normalize(_CameraPosition - world);
    float sheen = pow(max(dot(normal, normalize(toEye + _SunDirection)), 0.0), 24.0);
    float rim = pow(1.0 - min(abs(dot(normal, toEye)), 1.0), 3.0);
    vec3 glow = _SunColor * (sheen * 0.12) + _Emission.rgb * (_Emission.a * rim * 0.2);
    float haze = Haze(world);

    vLivery = aColor;
    vLight = Daylight(normal) * (1.0 - haze);
    vGlow = mix(glow, _FogColor, haze);
    vCamoUv = (aPosition.zy + aPosition.x * vec2(0.6, 0.4)) * _CamoScale;
#ifdef ABOVE_WATER_ONLY
    vHeight = world.y;
#endif
    gl_Position = ClipPosition(world);
}
#endif

#ifdef FRAGMENT
void main() {
    vec4 camo = texture(_CamoTex, vCamoUv);
#ifdef ABOVE_WATER_ONLY
    if (vHeight < 0.0) discard;
#endif
    fragColor = vec4(mix(vLivery.rgb, camo.rgb, vLivery.a * camo.a) * vLight + vGlow, 1.0);
}
#endif
