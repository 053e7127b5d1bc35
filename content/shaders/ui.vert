#version 330 core
// UI quads and glyphs: positions in screen pixels for screen canvases, in world space for
// world canvases; uMatrix takes them to clip space.
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;

uniform mat4 uMatrix;

out vec2 vUv;
out vec4 vColor;

void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMatrix * vec4(aPosition, 1.0);
}
