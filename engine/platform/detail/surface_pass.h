#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/detail/gl_program.h"

namespace engine {
struct CameraView;
struct RenderFrame;
class Light;
class Material;
class Renderer;
}  // namespace engine

namespace engine::gl {

class GpuCache;

// Draws one camera's renderers into the bound framebuffer: opaque ones near to far, then the
// transparent ones far to near, each sub-mesh with the material of its slot.
class SurfacePass {
 public:
  static constexpr int maxLights = 8;

  // Null with `error` set when the shaders cannot be read or built.
  static std::unique_ptr<SurfacePass> create(std::string& error);

  void draw(const RenderFrame& frame, const CameraView& view, GpuCache& cache);

 private:
  explicit SurfacePass(ShaderProgram program) : program_(std::move(program)) {}
  void setFrameUniforms(const RenderFrame& frame, const CameraView& view);
  void drawRenderer(Renderer& renderer, const RenderFrame& frame, GpuCache& cache);
  void setLights(const Renderer& renderer, const RenderFrame& frame);
  void setMaterial(const Material& material, GpuCache& cache);

  ShaderProgram program_;
  std::shared_ptr<Material> fallback_;
  int fogMode_ = 0;
};

}  // namespace engine::gl
