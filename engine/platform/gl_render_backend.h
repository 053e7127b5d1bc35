#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/render_backend.h"

namespace engine {

class World;

// The window renderer: draws each camera view with OpenGL 3.3 into framebuffers that back the
// render textures (a camera that clears nothing keeps its image there), runs blits through
// the image-effect shaders of content/shaders/, draws the UI (world canvases inside their
// camera's view, screen canvases over the finished screen) and hands the screen image to the
// window. Needs a current OpenGL 3.3 core context for its whole life (a Window's).
//
// Render textures drawn on the GPU keep their image there: their CPU pixels are not read
// back (readPixels does that on demand), and a CPU write to one (resize, fill, setPixel)
// replaces its GPU image.
class GlRenderBackend : public RenderBackend {
 public:
  // Null with `error` set when the shaders cannot be read or built.
  static std::unique_ptr<GlRenderBackend> create(World& world, std::string& error);
  ~GlRenderBackend() override;

  const char* name() const override { return "opengl"; }
  void beginFrame(const RenderFrame& frame) override;
  void clear(RenderTexture& target, const Rect& area, CameraClearFlags flags, Color color) override;
  void drawView(const RenderFrame& frame, const CameraView& view, RenderTexture& target) override;
  void blit(const Texture& source, RenderTexture& target, const Material* material) override;
  void composite(const Texture& source, RenderTexture& target, const Rect& area) override;
  void endFrame(RenderTexture& screen) override;

  // The GPU image of a render texture (the screen included: the last finished frame with its
  // UI), RGBA rows bottom-up; empty when the GPU has none.
  std::vector<Color32> readPixels(const RenderTexture& texture);
  void readPixels(const RenderTexture& source, Texture& destination) override;
  // The finished screen is copied to the default framebuffer at this size; 0 x 0 (the
  // default) leaves the default framebuffer alone.
  void setPresentSize(int width, int height);

 private:
  struct Impl;
  explicit GlRenderBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
