#version 330 core
// Vertex colour times the texture; a glyph atlas holds coverage in its red channel.
in vec2 vUv;
in vec4 vColor;

uniform sampler2D uTexture;
uniform bool uCoverage;

out vec4 fragColor;

void main() {
  vec4 texel = texture(uTexture, vUv);
  fragColor = uCoverage ? vec4(vColor.rgb, vColor.a * texel.r) : vColor * texel;
}
