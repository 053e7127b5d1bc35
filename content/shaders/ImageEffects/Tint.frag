#version 330 core
// Multiplies the picture by _Color and blends towards _FadeColor by its alpha: damage
// flashes and fades to black.
in vec2 vUv;

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _FadeColor;

out vec4 fragColor;

void main() {
  vec4 c = texture(_MainTex, vUv) * _Color;
  fragColor = vec4(mix(c.rgb, _FadeColor.rgb, clamp(_FadeColor.a, 0.0, 1.0)), c.a);
}
