// The vertex stage of every shader that is used in a blit.

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;  // 1 / width, 1 / height, width, height

varying vec2 vUv;

#ifdef VERTEX
in vec2 aPosition;

void main() {
    vUv = aPosition * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
#endif
