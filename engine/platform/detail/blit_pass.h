#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/detail/gl_program.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace engine::gl {

class GpuCache;

// Full-viewport draws of a texture: plain copies and image effects. An effect's fragment
// stage comes from content/shaders/ by the material's shader name; a name without a file
// is reported once and copies.
class BlitPass {
 public:
  static std::unique_ptr<BlitPass> create(std::string& error);

  // Into the bound framebuffer's viewport. `time` is game time for shaders that move.
  void draw(GLuint source, int sourceWidth, int sourceHeight, const Material* material,
            GpuCache& cache, float time);

 private:
  BlitPass() = default;
  const ShaderProgram& programFor(const Shader* shader);
  void setMaterialUniforms(const ShaderProgram& program, const Material& material, GpuCache& cache);

  std::string vertexSource_;
  ShaderProgram copy_;
  std::map<std::string, ShaderProgram, std::less<>> programs_;
  std::set<std::string, std::less<>> failed_;
  VertexArray emptyVao_;
};

}  // namespace engine::gl
