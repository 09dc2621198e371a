// The sea, at either graphics level. With MIRROR it heaves and reflects the world, and takes its waves from the water
// buffer; without, it is flat, reflects a plain sky, and reads one train of waves itself.
// It is drawn after the other solid things, so that no hidden pixel of it is paid for.
#pragma queue 2500
#include "Include/Waves"

uniform sampler2D _WaterBuffer = white;
uniform sampler2D _FoamBuffer = black;
uniform sampler2D _ReflectionBuffer = black;

uniform vec4 _WaterColor;
uniform vec4 _CrestColor;
uniform vec4 _ShallowColor;
uniform vec4 _FoamColor = vec4(1, 1, 1, 1);
uniform float _SwellHeight = 0.3;

varying vec3 vToEye;
varying vec2 vRipples;
varying float vHaze;
#ifndef MIRROR
varying vec2 vWaves;
#endif

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
#ifdef MIRROR
    // Crests reach up to sea level and no further, so whatever lies on the water stays above it.
    float nearness = smoothstep(70.0, 25.0, length(aPosition));
    world.y += (Swell(world.xz).x - 1.0) * 0.5 * _SwellHeight * nearness;
#else
    vWaves = WaveCoordinates(world.xz).xy;
#endif
    vToEye = _CameraPosition - world;
    vRipples = RippleCoordinates(world.xz);
    vHaze = max(Haze(world), smoothstep(450.0, 650.0, length(aPosition)));
    gl_Position = ClipPosition(world);
}
#endif

#ifdef FRAGMENT
vec3 BodyColor(float depth) {
    vec3 shoal = mix(_ShallowColor.rgb, _CrestColor.rgb, min(depth * 1.8, 1.0));
    return mix(shoal, _WaterColor.rgb, clamp(depth * 2.5 - 1.4, 0.0, 1.0));
}

// Sparks where a wavelet throws the sun into the eye. A second sun opposite lights the waves that the player faces.
float Glitter(vec3 mirrored) {
    float along = dot(mirrored.xz, _SunDirection.xz);
    float aim = abs(along) + mirrored.y * _SunDirection.y;
    return smoothstep(0.988, 0.998, aim) * (along > 0.0 ? 1.0 : 0.55);
}

void main() {
    vec2 screen = gl_FragCoord.xy * _TargetSize.zw;
    vec4 water = texture(_WaterBuffer, screen);
    vec4 ripples = texture(_DetailWaterTex, vRipples, -1.0);
#ifdef MIRROR
    vec2 tilt = water.rb * 2.0 - 1.0;
#else
    vec2 tilt = (texture(_MainWaterTex, vWaves, -1.0).xy - 0.5) * _WaveScale * 1.4;
#endif
    tilt += (ripples.xy - 0.5) * _DetailIntensity;

    vec3 toEye = normalize(vToEye);
    vec3 normal = normalize(vec3(tilt.x, 1.0, tilt.y));
    float facing = dot(normal, toEye);
    float grazing = 1.0 - clamp(facing, 0.0, 1.0);
    float fresnel = grazing * grazing;
    fresnel *= fresnel * fresnel;

    float foam = max(texture(_FoamBuffer, screen).r, 1.0 - water.a);
    vec3 color = BodyColor(water.g * (1.0 - foam * 0.7));
    color *= 1.0 + dot(tilt, _SunDirection.xz) * 0.35;

#ifdef MIRROR
    // The mirrored sky has no alpha. Ships and land show at every angle, which also grounds them when seen from above.
    vec2 bend = vec2(tilt.x * toEye.z - tilt.y * toEye.x, dot(tilt, toEye.xz) * 2.0) * (0.02 + toEye.y * 0.1);
    vec4 mirror = texture(_ReflectionBuffer, screen + bend);
    vec3 reflected = mirror.rgb * mix(vec3(0.86, 0.95, 1.0), vec3(0.55, 0.72, 0.8), mirror.a);
    color = mix(color, reflected, 0.04 + fresnel * 0.6 + mirror.a * 0.28);
#else
    color = mix(color, _SkyColor * vec3(0.8, 0.95, 1.0), 0.04 + fresnel * 0.6);
#endif

    color += _SunColor * Glitter(normal * (2.0 * facing) - toEye);
    float lace = smoothstep(0.0, 0.22, foam * 1.25 + ripples.b - 1.0) * min(foam * 3.0, 1.0);
    color = mix(color, _FoamColor.rgb, lace * 0.92);
    fragColor = vec4(mix(color, _FogColor, vHaze), 1.0);
}
#endif
