// The foam that laps at a hull, on a sheet below it, and the wave that its bow pushes up.
#include "Include/Foam"

uniform vec4 _HullSize = vec4(2, 8, 5, 11);  // the hull's width and length, then the sheet's
uniform float _Speed = 0;

#ifdef FRAGMENT
void main() {
    vec2 place = (vUv - 0.5) * _HullSize.zw;
    vec2 hull = _HullSize.xy * 0.5;
    float along = clamp(place.y / hull.y, -1.0, 1.0);
    float breadth = hull.x * 0.85 * (1.0 - along * along * (along > 0.0 ? along : 0.35));
    float gap = length(max(abs(place) - vec2(breadth, hull.y), 0.0));

    float bowWave = min(abs(_Speed) * 0.4, 1.0) * smoothstep(-0.2, 0.7, along);
    float lapping = sin(place.y * 1.7 + fract(_Time * 0.35) * 6.2831853);
    float nearness = max(1.0 - gap / (1.0 + lapping * 0.15 + bowWave * 0.6), 0.0);
    fragColor = Foam(nearness * (0.8 + bowWave * 0.2));
}
#endif
