#version 330 core
// Meshes: colour times main texture, diffuse light from up to MAX_LIGHTS lights over the
// scene's ambient, emission on top, then distance fog. Light types: 0 directional, 1 point,
// 2 spot. Fog modes: 0 off, 1 linear, 2 exponential, 3 exponential squared.
#define MAX_LIGHTS 8

in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;

uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform bool uLit;
uniform float uCutoff;  // below 0: no alpha test
uniform vec3 uAmbient;

uniform int uLightCount;
uniform int uLightType[MAX_LIGHTS];
uniform vec3 uLightPosition[MAX_LIGHTS];
uniform vec3 uLightDirection[MAX_LIGHTS];  // the way the light travels
uniform vec3 uLightColor[MAX_LIGHTS];      // colour times intensity
uniform float uLightRange[MAX_LIGHTS];
uniform vec2 uLightSpot[MAX_LIGHTS];       // cosines of the cone's outer and inner half angles

uniform int uFogMode;
uniform vec3 uFogParams;  // start, end, density
uniform vec3 uFogColor;
uniform bool uFogToBlack;  // additive surfaces fade to nothing rather than to the fog
uniform vec3 uCameraPosition;

out vec4 fragColor;

float falloff(float distance, float range) {
  float x = clamp(distance / max(range, 1e-4), 0.0, 1.0);
  float window = 1.0 - x * x;
  return window * window;
}

vec3 lighting(vec3 normal) {
  vec3 total = uAmbient;
  for (int i = 0; i < uLightCount; ++i) {
    vec3 toLight;
    float strength = 1.0;
    if (uLightType[i] == 0) {
      toLight = -uLightDirection[i];
    } else {
      vec3 offset = uLightPosition[i] - vWorldPosition;
      float distance = length(offset);
      toLight = offset / max(distance, 1e-4);
      strength = falloff(distance, uLightRange[i]);
      if (uLightType[i] == 2)
        strength *= smoothstep(uLightSpot[i].x, uLightSpot[i].y,
                               dot(-toLight, uLightDirection[i]));
    }
    total += uLightColor[i] * strength * max(dot(normal, toLight), 0.0);
  }
  return total;
}

float fogFactor(float distance) {
  if (uFogMode == 1) {
    float span = uFogParams.y - uFogParams.x;
    if (span <= 0.0) return distance < uFogParams.y ? 1.0 : 0.0;
    return clamp((uFogParams.y - distance) / span, 0.0, 1.0);
  }
  if (uFogMode == 2) return clamp(exp(-uFogParams.z * distance), 0.0, 1.0);
  if (uFogMode == 3) {
    float d = uFogParams.z * distance;
    return clamp(exp(-d * d), 0.0, 1.0);
  }
  return 1.0;
}

void main() {
  vec4 albedo = uColor * texture(uMainTex, vUv);
  if (uCutoff >= 0.0 && albedo.a < uCutoff) discard;
  vec3 color = albedo.rgb;
  if (uLit) color *= lighting(normalize(vNormal));
  color += uEmission;
  float fog = fogFactor(length(vWorldPosition - uCameraPosition));
  color = mix(uFogToBlack ? vec3(0.0) : uFogColor, color, fog);
  fragColor = vec4(color, albedo.a);
}
