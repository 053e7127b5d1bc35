#version 330 core
// An old television: the picture bulges on a curved tube, is sampled in coarse pixels of
// _Resolution per screen height, and dark scan lines cross it at strength _HardScan (a
// negative value, as such looks are usually set: -8 soft, -24 hard; 0 leaves lines out).
in vec2 vUv;

uniform sampler2D _MainTex;
uniform float _HardScan;
uniform float _Resolution;

out vec4 fragColor;

vec2 warp(vec2 uv) {
  vec2 c = uv * 2.0 - 1.0;
  c *= 1.0 + vec2(c.y * c.y, c.x * c.x) * vec2(0.04, 0.06);
  return c * 0.5 + 0.5;
}

void main() {
  vec2 uv = warp(vUv);
  if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) {
    fragColor = vec4(0.0, 0.0, 0.0, 1.0);
    return;
  }
  float rows = max(_Resolution, 1.0);
  vec2 cells = vec2(rows * 16.0 / 9.0, rows);
  vec2 sampleUv = _Resolution > 0.0 ? (floor(uv * cells) + 0.5) / cells : uv;
  vec3 c = texture(_MainTex, sampleUv).rgb;
  if (_HardScan < 0.0 && _Resolution > 0.0) {
    float d = fract(uv.y * rows) - 0.5;
    c *= exp2(_HardScan * d * d);
  }
  fragColor = vec4(c, 1.0);
}
