#version 330 core
// Darkens the edges towards _Color by _Intensity; _Radius is where the darkening starts,
// as a fraction of the half diagonal.
in vec2 vUv;

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Intensity;
uniform float _Radius;

out vec4 fragColor;

void main() {
  vec4 c = texture(_MainTex, vUv);
  float d = length(vUv - 0.5) / 0.7071;
  float edge = smoothstep(clamp(_Radius, 0.0, 0.99), 1.0, d) * clamp(_Intensity, 0.0, 1.0);
  fragColor = vec4(mix(c.rgb, _Color.rgb, edge), c.a);
}
