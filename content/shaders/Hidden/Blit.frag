#version 330 core
// Image effects: the source is _MainTex, placed by _MainTex_ST (scale xy, offset zw); a
// material's colours, vectors and floats arrive as uniforms of their property names, its
// other textures as samplers. uTime is game time in seconds.
in vec2 vUv;

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

out vec4 fragColor;

void main() { fragColor = texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw); }
