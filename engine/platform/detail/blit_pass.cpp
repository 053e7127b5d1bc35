/*
 * Draws a source texture over the bound framebuffer's viewport, through either a plain copy
 * program or an image effect chosen by the material's shader name. Creation builds the copy
 * program first, because each later failure falls back to it. Effect programs are built on first
 * use and kept by name, and names that fail are remembered too. A draw picks the program, sets
 * fixed state, loads the material's uniforms and then the source's own, and issues one triangle.
 */
#include "engine/platform/detail/blit_pass.h"

#include "engine/core/log.h"
#include "engine/platform/detail/gpu_cache.h"
#include "engine/platform/detail/shader_source.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine::gl {
namespace {

constexpr const char* copyShader = "Hidden/Blit";

}  // namespace

std::unique_ptr<BlitPass> BlitPass::create(std::string& error) {
  auto pass = std::unique_ptr<BlitPass>(new BlitPass());
  const auto vs = readShaderSource("blit.vert", error);
  // Skipped when the vertex source is missing, so the single check below covers both files and the
  // error from the first failure survives.
  const auto fs = vs ? readShaderSource(effectShaderFile(copyShader), error) : std::nullopt;
  if (!fs) return nullptr;
  pass->vertexSource_ = *vs;
  pass->copy_ = ShaderProgram::build(*vs, *fs, error);
  if (!pass->copy_) {
    error = std::string("shaders/") + copyShader + ": " + error;
    return nullptr;
  }
  pass->emptyVao_ = makeVertexArray();
  return pass;
}

// Returns a reference into the map or to the copy program; std::map nodes don't move, so it stays
// valid as more effects are added.
const ShaderProgram& BlitPass::programFor(const Shader* shader) {
  if (!shader || shader->name() == copyShader) return copy_;
  const std::string& name = shader->name();
  if (auto it = programs_.find(name); it != programs_.end()) return it->second;
  // Without this, a broken effect would be read, built and logged again on every draw.
  if (failed_.contains(name)) return copy_;
  std::string error;
  const auto fs = readShaderSource(effectShaderFile(name), error);
  ShaderProgram program;
  if (fs) program = ShaderProgram::build(vertexSource_, *fs, error);
  // Still empty if the file was missing or the build failed, so both end in the same report.
  if (!program) {
    failed_.insert(name);
    Log::error("image effect shader '" + name + "' is not usable (" + error +
               "); blits through it copy");
    return copy_;
  }
  return programs_.emplace(name, std::move(program)).first->second;
}

// Expects the program to be in use already, since glUniform calls act on the current one. Names
// the shader doesn't declare give -1 and are skipped.
void BlitPass::setMaterialUniforms(const ShaderProgram& p, const Material& m, GpuCache& cache) {
  for (const auto& [name, c] : m.colors())
    if (GLint at = p.uniform(name); at >= 0) glUniform4f(at, c.r, c.g, c.b, c.a);
  for (const auto& [name, v] : m.floats())
    if (GLint at = p.uniform(name); at >= 0) glUniform1f(at, v);
  for (const auto& [name, v] : m.vectors())
    if (GLint at = p.uniform(name); at >= 0) glUniform4f(at, v.x, v.y, v.z, v.w);
  // Unit 0 is kept for the source image. Units advance only for textures the shader uses: with
  // three slots and the second one unused, the others get units 1 and 2.
  GLint unit = 1;
  for (const auto& [name, slot] : m.textures()) {
    if (name == Material::mainTextureName) continue;
    const GLint at = p.uniform(name);
    if (at < 0) continue;
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    if (slot.texture)
      cache.texture(*slot.texture);
    else
      glBindTexture(GL_TEXTURE_2D, cache.white());
    glUniform1i(at, unit);
    if (GLint st = p.uniform(name + "_ST"); st >= 0)
      glUniform4f(st, slot.scale.x, slot.scale.y, slot.offset.x, slot.offset.y);
    ++unit;
  }
  glActiveTexture(GL_TEXTURE0);
}

void BlitPass::draw(GLuint source, int sourceWidth, int sourceHeight, const Material* material,
                    GpuCache& cache, float time) {
  const ShaderProgram& p = programFor(material ? material->shader() : nullptr);
  glUseProgram(p.id());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  if (material) setMaterialUniforms(p, *material, cache);
  const Vector2 scale = material ? material->mainTextureScale() : Vector2::one();
  const Vector2 offset = material ? material->mainTextureOffset() : Vector2::zero();
  glUniform4f(p.uniform("_MainTex_ST"), scale.x, scale.y, offset.x, offset.y);
  // Clamped to 1 so an empty source can't divide by zero. A 4 by 2 source gives (0.25, 0.5, 4, 2).
  const float w = static_cast<float>(std::max(sourceWidth, 1));
  const float h = static_cast<float>(std::max(sourceHeight, 1));
  glUniform4f(p.uniform("_MainTex_TexelSize"), 1.0f / w, 1.0f / h, w, h);
  glUniform1f(p.uniform("uTime"), time);
  glUniform1i(p.uniform("_MainTex"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source);
  // Core profile needs a vertex array bound even though no attributes are fed; the vertex stage
  // has to place the three vertices itself.
  glBindVertexArray(emptyVao_.get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // Depth writes come back on because the mask also blocks depth clears. Depth test, culling and
  // blending stay off, so later passes must enable what they need.
  glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
