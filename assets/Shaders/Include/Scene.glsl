// What the engine tells every shader that a camera draws with.

uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec4 _TargetSize;  // width, height, 1 / width, 1 / height
uniform float _Time;       // scaled seconds

uniform vec3 _SunDirection;  // towards the sun
uniform vec3 _SunColor;
uniform vec3 _SkyColor;
uniform vec3 _GroundColor;
uniform vec3 _FogColor;
uniform float _FogDensity;

// The share of a point that haze hides. Nearby things stay crisp.
float Haze(vec3 world) {
    vec3 away = (world - _CameraPosition) * _FogDensity;
    return 1.0 - exp2(-dot(away, away));
}

// The light on a surface: the sun, and a fill that turns from the sky's colour to the sea's as the surface faces down.
// Light adds up linearly, while colours are stored as they look; squares stand in for the conversion.
vec3 Daylight(vec3 normal) {
    float sun = max(dot(normal, _SunDirection) * 0.9 + 0.1, 0.0);
    vec3 fill = mix(_GroundColor, _SkyColor, normal.y * 0.35 + 0.65);
    return sqrt(_SunColor * _SunColor * (sun * 0.85) + fill * fill * 0.8);
}

#ifdef VERTEX
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;
in vec2 aUv;

#ifdef SKINNED
in float aExtra;
uniform mat4 _Bones[48];
#define OBJECT_TO_WORLD _Bones[int(aExtra)]
#else
uniform mat4 _ObjectToWorld;
#define OBJECT_TO_WORLD _ObjectToWorld
#endif

vec3 WorldPosition() {
    return (OBJECT_TO_WORLD * vec4(aPosition, 1.0)).xyz;
}

// The cofactors keep a normal upright on a stretched mesh.
vec3 WorldNormal() {
    mat3 axes = mat3(OBJECT_TO_WORLD);
    mat3 cofactors = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
    return normalize(cofactors * aNormal) * sign(dot(axes[0], cofactors[0]));
}

vec4 ClipPosition(vec3 world) {
    return _ViewProjection * vec4(world, 1.0);
}
#endif
