#version 330 core
// A worn videotape: rows torn sideways by a wave (_OffsetDistortion), the picture jumping up or
// down (_OffsetNoiseY), colour channels pulled apart (_OffsetColor), and a noise texture
// (_SecondaryTex, scrolled by _OffsetPosY) laid over at _TextureIntensity, sprinkled with
// _RandomAmount of grain.
in vec2 vUv;

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _SecondaryTex;
uniform float _OffsetNoiseY;
uniform float _OffsetDistortion;
uniform float _OffsetColor;
uniform float _RandomAmount;
uniform float _OffsetPosY;
uniform float _TextureIntensity;
uniform float uTime;

out vec4 fragColor;

float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

vec3 tape(vec2 uv) {
  uv.y = fract(uv.y + _OffsetNoiseY);
  float wave = sin(uv.y * _OffsetDistortion * 0.01 + uTime * 3.0);
  uv.x += wave * 0.0025 + (hash(vec2(floor(uv.y * 240.0), uTime)) - 0.5) * 0.002;
  float r = texture(_MainTex, uv + vec2(_OffsetColor, 0.0)).r;
  float g = texture(_MainTex, uv).g;
  float b = texture(_MainTex, uv - vec2(_OffsetColor, 0.0)).b;
  return vec3(r, g, b);
}

void main() {
  vec3 c = tape(vUv);
  vec3 noise = texture(_SecondaryTex, vec2(vUv.x * 3.0, vUv.y * 2.0 + _OffsetPosY)).rgb;
  c = mix(c, max(c, noise), _TextureIntensity * 0.18);
  vec2 pixel = floor(vUv * _MainTex_TexelSize.zw);
  c += (hash(pixel + fract(uTime) * 91.0) - 0.5) * _RandomAmount * 0.25;
  c *= 0.92 + 0.08 * (1.0 - abs(vUv.y - 0.5) * 2.0);
  fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
