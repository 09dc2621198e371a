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

// How well a wavelet throws the sun into the eye. A second sun, opposite, lights the waves that the player faces.
float SunPath(vec3 mirrored) {
    float aim = abs(dot(mirrored.xz, _SunDirection.xz)) + mirrored.y * _SunDirection.y;
    return clamp(aim * 3.0 - 2.0, 0.0, 1.0);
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

    // The backs of the waves catch the sky in crisp dabs, and their fronts look into the deep.
    vec2 backwards = normalize(vec2(_ViewProjection[2].x, -_ViewProjection[0].x));
    float lean = dot(tilt, backwards) * 0.6;
    float dabs = smoothstep(0.02, 0.032, -lean) * 0.06 + smoothstep(0.095, 0.11, -lean) * 0.1;
    float foam = max(texture(_FoamBuffer, screen).r, 1.0 - water.a);
    vec3 color = BodyColor(water.g * (1.0 - foam * 0.75)) * (1.0 - lean * 0.4 - smoothstep(0.05, 0.065, lean) * 0.06);
    float gloss = (0.02 + fresnel * 0.6 + dabs) * min(water.g * 1.6 + 0.2, 1.0);

#ifdef MIRROR
    // The mirrored sky has no alpha. Ships and land show at every angle, which also grounds them when seen from above.
    vec2 bend = vec2(tilt.x * toEye.z - tilt.y * toEye.x, dot(tilt, toEye.xz) * 2.5) * (0.03 + toEye.y * 0.07);
    vec4 mirror = texture(_ReflectionBuffer, screen + bend);
    color *= 1.0 - mirror.a * toEye.y * 0.55;
    vec3 reflected = mix(mirror.rgb * vec3(0.8, 0.92, 0.96) + 0.12, mirror.rgb * vec3(0.7, 0.86, 0.95), mirror.a);
    color = mix(color, reflected, gloss + mirror.a * 0.14);
#else
    color = mix(color, _SkyColor * vec3(0.8, 0.95, 1.0), gloss);
#endif

    float sunPath = SunPath(normal * (2.0 * facing) - toEye);
    float glare = sunPath * sunPath;
    glare *= glare * glare;
    float sparks = smoothstep(1.03, 1.11, sunPath * 0.26 + glare * 0.14 + dabs * 0.45 + ripples.a);
    color += _SunColor * (glare * glare * (0.07 + fresnel * 0.5) + sparks * 0.85);

    // Foam shows first along the threads of its pattern, and is thinner in the holes even where it covers all.
    float froth = foam + ripples.b;
    float lace = smoothstep(0.86, 1.02, froth) * min(foam * 2.5, 1.0) * min(froth * 0.62 + 0.05, 1.0);
    color = mix(color, _FoamColor.rgb, max(lace, foam * foam * 0.5));
    fragColor = vec4(mix(color, _FogColor, vHaze), 1.0);
}
#endif
