/*
 * Draws a camera view's renderers with one shared shader program. Values common to the view are
 * uploaded first; then each renderer sets its matrices and lights, and each of its sub-meshes sets
 * a material and issues one draw call. Meshes and textures come from the GPU cache, which uploads
 * them on demand. Uniforms and GL state persist between draws, so each step has to write whatever
 * an earlier renderer or material may have left different.
 */
#include "engine/platform/detail/surface_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/platform/detail/gpu_cache.h"
#include "engine/platform/detail/shader_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine::gl {
namespace {

constexpr const char* emissionName = "_EmissionColor";
constexpr const char* cutoffName = "_Cutoff";

void uniformColor3(const ShaderProgram& p, const char* name, Color c) {
  glUniform3f(p.uniform(name), c.r, c.g, c.b);
}

// Distance from a point to the nearest point of a box; 0 inside it.
float distanceToBounds(const Bounds& b, Vector3 p) {
  // On each axis at most one difference is positive, and inside the box neither is. For a box from
  // 0 to 1 and a point at x = 3, the x part is max(0 - 3, 3 - 1) = 2.
  const Vector3 d = Vector3::max(Vector3::zero(), Vector3::max(b.min() - p, p - b.max()));
  return d.magnitude();
}

// A light that reaches the renderer, with its sort key: -1 for directional lights, otherwise the
// distance to the bounds. The pointer is borrowed from the frame.
struct LightChoice {
  const Light* light;
  float distance;
};

}  // namespace

std::unique_ptr<SurfacePass> SurfacePass::create(std::string& error) {
  const auto vs = readShaderSource("surface.vert", error);
  // Skipped when the vertex stage failed, so the first error is the one reported.
  const auto fs = vs ? readShaderSource("surface.frag", error) : std::nullopt;
  if (!fs) return nullptr;
  ShaderProgram program = ShaderProgram::build(*vs, *fs, error);
  if (!program) {
    error = "shaders/surface: " + error;
    return nullptr;
  }
  auto pass = std::unique_ptr<SurfacePass>(new SurfacePass(std::move(program)));
  // Stands in for empty material slots.
  pass->fallback_ = std::make_shared<Material>();
  return pass;
}

// Follows the order of the view's lists and does no sorting itself.
void SurfacePass::draw(const RenderFrame& frame, const CameraView& view, GpuCache& cache) {
  if (view.opaque.empty() && view.transparent.empty()) return;
  glUseProgram(program_.id());
  setFrameUniforms(frame, view);
  glEnable(GL_DEPTH_TEST);
  // Equal depth passes, so geometry redrawn at the same depth still shows.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  for (Renderer* r : view.opaque) drawRenderer(*r, frame, cache);
  // Transparent renderers come last, so they blend over the finished opaque image and are tested
  // against its depth.
  for (Renderer* r : view.transparent) drawRenderer(*r, frame, cache);
  // Undoes what the last material or mirrored model may have left. The depth mask matters beyond
  // drawing, as a depth clear is also blocked while it is off.
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CW);
  glBindVertexArray(0);
}

void SurfacePass::setFrameUniforms(const RenderFrame& frame, const CameraView& view) {
  const Matrix4x4 viewProjection = view.projection * view.worldToCamera;
  glUniformMatrix4fv(program_.uniform("uViewProjection"), 1, GL_FALSE, viewProjection.data());
  // The eye is the camera-space origin carried back into world space.
  const Vector3 eye = view.worldToCamera.inverse().multiplyPoint3x4(Vector3::zero());
  glUniform3f(program_.uniform("uCameraPosition"), eye.x, eye.y, eye.z);
  // Texture unit 0, the one setMaterial() binds to.
  glUniform1i(program_.uniform("uMainTex"), 0);
  const RenderSettings defaults;
  const RenderSettings& s = frame.settings ? *frame.settings : defaults;
  uniformColor3(program_, "uAmbient", s.ambientLight);
  // Kept in a member instead of being uploaded here, because setMaterial() turns fog off for some
  // materials.
  fogMode_ = !s.fog                              ? 0
             : s.fogMode == FogMode::linear      ? 1
             : s.fogMode == FogMode::exponential ? 2
                                                 : 3;
  glUniform3f(program_.uniform("uFogParams"), s.fogStartDistance, s.fogEndDistance, s.fogDensity);
  uniformColor3(program_, "uFogColor", s.fogColor);
}

void SurfacePass::drawRenderer(Renderer& renderer, const RenderFrame& frame, GpuCache& cache) {
  const auto mesh = renderer.renderMesh();
  const GpuCache::MeshBuffers* buffers = cache.mesh(mesh);
  // Covers both a renderer without a mesh and a mesh that failed validation.
  if (!buffers) return;
  glUseProgram(program_.id());
  const Matrix4x4 model = renderer.renderMatrix();
  glUniformMatrix4fv(program_.uniform("uModel"), 1, GL_FALSE, model.data());
  // The inverse transpose keeps normals perpendicular to the surface under uneven scale: scaling x
  // by 2 scales a normal's x by 0.5.
  const Matrix4x4 normal = model.inverse().transpose();
  // Listed column by column, the order GL expects when its transpose flag is GL_FALSE.
  const float normal3[9] = {normal(0, 0), normal(1, 0), normal(2, 0), normal(0, 1), normal(1, 1),
                            normal(2, 1), normal(0, 2), normal(1, 2), normal(2, 2)};
  glUniformMatrix3fv(program_.uniform("uNormalMatrix"), 1, GL_FALSE, normal3);
  // A mirroring scale turns the corners' order round.
  glFrontFace(model.determinant() < 0.0f ? GL_CCW : GL_CW);
  setLights(renderer, frame);
  glBindVertexArray(buffers->vao.get());
  const auto& materials = renderer.sharedMaterials;
  // Sub-meshes beyond the material list are not drawn, but the first is drawn even with no
  // materials: three sub-meshes with two materials draw two, and with none draw one using the
  // fallback.
  for (std::size_t i = 0;
       i < buffers->subMeshes.size() && i < std::max<std::size_t>(1, materials.size()); ++i) {
    const Material* material =
        i < materials.size() && materials[i] ? materials[i].get() : fallback_.get();
    setMaterial(*material, cache);
    const auto [first, count] = buffers->subMeshes[i];
    // The start is stored in indices while GL wants bytes: index 6 becomes offset 24.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(first) * sizeof(GLuint)));
  }
}

// Picks lights per renderer from its layer and bounds, then packs them into flat arrays for
// upload.
void SurfacePass::setLights(const Renderer& renderer, const RenderFrame& frame) {
  const int layer = renderer.gameObject().layer();
  const Bounds bounds = renderer.bounds();
  std::vector<LightChoice> chosen;
  for (const Light* light : frame.lights) {
    // The range test precedes the shift, since shifting a 32-bit value by a negative amount or by
    // 32 or more is undefined.
    if (layer < 0 || layer > 31 || !((static_cast<unsigned>(light->cullingMask) >> layer) & 1u))
      continue;
    if (light->lightType == LightType::directional) {
      // Below any real distance, so the sort puts these first and the cut to maxLights takes them
      // last.
      chosen.push_back({light, -1.0f});
      continue;
    }
    const float d = distanceToBounds(bounds, light->transform().position());
    // Measured to the box and not to its centre, so a light touching one end of a large object
    // counts.
    if (d < light->range) chosen.push_back({light, d});
  }
  // Directional lights first, then the nearest.
  std::stable_sort(chosen.begin(), chosen.end(), [](const LightChoice& a, const LightChoice& b) {
    // Stability keeps directional lights, and others at equal distance, in the frame's order.
    return a.distance < b.distance;
  });
  // With ten candidates the last two in sorted order are left out.
  const int count = std::min<int>(static_cast<int>(chosen.size()), maxLights);
  int types[maxLights];
  float positions[maxLights * 3], directions[maxLights * 3], colors[maxLights * 3];
  float ranges[maxLights], spots[maxLights * 2];
  for (int i = 0; i < count; ++i) {
    const Light& l = *chosen[static_cast<std::size_t>(i)].light;
    types[i] = l.lightType == LightType::directional ? 0 : l.lightType == LightType::point ? 1 : 2;
    const Vector3 p = l.transform().position(), f = l.transform().forward();
    // A negative or non-finite intensity becomes 0, so NaN does not reach the colour.
    const float intensity = std::isfinite(l.intensity) ? std::max(l.intensity, 0.0f) : 0.0f;
    for (int k = 0; k < 3; ++k) {
      positions[i * 3 + k] = p[k];
      directions[i * 3 + k] = f[k];
    }
    colors[i * 3 + 0] = l.color.r * intensity;
    colors[i * 3 + 1] = l.color.g * intensity;
    colors[i * 3 + 2] = l.color.b * intensity;
    ranges[i] = std::isfinite(l.range) ? std::max(l.range, 0.0f) : 0.0f;
    // The spot angle is the full cone in degrees. Clamping keeps the half angle under 90 degrees
    // and its cosine above zero.
    const float half = mathf::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f * mathf::deg2Rad;
    // Outer edge first, then an inner edge at 80% of the half angle: a 60 degree spot gives cos
    // 30° = 0.866 and cos 24° = 0.914.
    spots[i * 2 + 0] = std::cos(half);
    spots[i * 2 + 1] = std::cos(half * 0.8f);
  }
  glUniform1i(program_.uniform("uLightCount"), count);
  // The arrays hold nothing to upload here; the count of 0 has already been sent.
  if (count == 0) return;
  glUniform1iv(program_.uniform("uLightType"), count, types);
  glUniform3fv(program_.uniform("uLightPosition"), count, positions);
  glUniform3fv(program_.uniform("uLightDirection"), count, directions);
  glUniform3fv(program_.uniform("uLightColor"), count, colors);
  glUniform1fv(program_.uniform("uLightRange"), count, ranges);
  glUniform2fv(program_.uniform("uLightSpot"), count, spots);
}

// The material must have a shader, as it is dereferenced unchecked.
void SurfacePass::setMaterial(const Material& material, GpuCache& cache) {
  const Shader& shader = *material.shader();
  const BlendMode blend = shader.blend();
  // Unlit materials queued before ordinary geometry are treated as sky and get no fog.
  const bool sky = shader.renderQueue() < Shader::geometryQueue && !shader.isLit();
  const Color c = material.color();
  glUniform4f(program_.uniform("uColor"), c.r, c.g, c.b, c.a);
  uniformColor3(
      program_, "uEmission",
      material.hasProperty(emissionName) ? material.getColor(emissionName) : Color::black());
  glUniform1i(program_.uniform("uLit"), shader.isLit() ? 1 : 0);
  // -1 lies below any alpha from 0 to 1; only cutout materials get a real threshold, 0.5 unless
  // they set one.
  const float cutoff = blend != BlendMode::cutout         ? -1.0f
                       : material.hasProperty(cutoffName) ? material.getFloat(cutoffName)
                                                          : 0.5f;
  glUniform1f(program_.uniform("uCutoff"), cutoff);
  glUniform1i(program_.uniform("uFogMode"), sky ? 0 : fogMode_);
  // Additive surfaces add to the image, and black is the colour that adds nothing.
  glUniform1i(program_.uniform("uFogToBlack"), blend == BlendMode::additive ? 1 : 0);
  const auto texture = material.mainTexture();
  const Vector2 scale = material.mainTextureScale(), offset = material.mainTextureOffset();
  glUniform4f(program_.uniform("uMainTexST"), scale.x, scale.y, offset.x, offset.y);
  glActiveTexture(GL_TEXTURE0);
  if (texture)
    cache.texture(*texture);
  else
    glBindTexture(GL_TEXTURE_2D, cache.white());
  // Each case sets both blending and depth writes, because the previous material may have left
  // either one changed.
  switch (blend) {
    case BlendMode::opaque:
    case BlendMode::cutout:
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
      break;
    case BlendMode::alphaBlend:
      glEnable(GL_BLEND);
      // Alpha has its own source factor so that coverage adds up: 0.5 over an opaque 1 gives 0.5 +
      // 1 * 0.5 = 1, where the colour factors would give 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      break;
    case BlendMode::additive:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      glDepthMask(GL_FALSE);
      break;
  }
}

}  // namespace engine::gl
