#version 330 core
// Fades the picture towards its luminance by _Amount (0 keeps the colour, 1 is grey).
in vec2 vUv;

uniform sampler2D _MainTex;
uniform float _Amount;

out vec4 fragColor;

void main() {
  vec4 c = texture(_MainTex, vUv);
  float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  fragColor = vec4(mix(c.rgb, vec3(grey), clamp(_Amount, 0.0, 1.0)), c.a);
}
