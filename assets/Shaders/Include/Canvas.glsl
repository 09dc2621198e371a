// The vertex stage of every shader that draws widgets. Colours are premultiplied by their alpha throughout.

uniform sampler2D _MainTex;
uniform vec2 _PixelToClip;

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition * _PixelToClip - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
vec4 CanvasColor(vec2 uv) {
    vec4 texel = texture(_MainTex, uv);
#ifdef STRAIGHT_ALPHA
    texel.rgb *= texel.a;
#endif
    return texel * vColor;
}
#endif
