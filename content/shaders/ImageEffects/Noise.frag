#version 330 core
// Film grain of strength _Amount that changes every frame, and scan lines of _Lines per
// screen height (0: none).
in vec2 vUv;

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _Amount;
uniform float _Lines;
uniform float uTime;

out vec4 fragColor;

float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
  vec4 c = texture(_MainTex, vUv);
  vec2 pixel = floor(vUv * _MainTex_TexelSize.zw);
  float grain = hash(pixel + fract(uTime) * 97.0) - 0.5;
  float lines = _Lines > 0.0 ? 0.9 + 0.1 * sin(vUv.y * _Lines * 6.2832) : 1.0;
  fragColor = vec4((c.rgb + grain * _Amount) * lines, c.a);
}
