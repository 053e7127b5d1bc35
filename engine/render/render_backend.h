#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/camera.h"
#include "engine/render/rect.h"

namespace engine {

class Light;
class Material;
class RenderSettings;
class RenderTexture;
class Renderer;
class Texture;

// One camera's share of a frame, as the render system worked it out. The pointers are valid
// for the duration of the call that receives them.
struct CameraView {
  Camera* camera = nullptr;
  Matrix4x4 worldToCamera;
  Matrix4x4 projection;
  Rect pixelRect;  // where on the target the camera draws
  CameraClearFlags clearFlags = CameraClearFlags::skybox;
  Color background;
  std::vector<Renderer*> opaque;       // visible, by queue, near to far
  std::vector<Renderer*> transparent;  // visible, by queue, far to near
};

// What every view of a frame shares.
struct RenderFrame {
  std::uint64_t frame = 0;
  std::vector<Light*> lights;  // enabled, on active objects
  const RenderSettings* settings = nullptr;
  int screenWidth = 0;
  int screenHeight = 0;
};

// Draws what the render system hands it. The headless backend draws nothing; the window
// renderer draws with OpenGL. For each frame the system calls beginFrame, then per camera in
// depth order clear + drawView (+ blits from image effects, + composite for screen cameras),
// then endFrame with the screen image.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual const char* name() const = 0;

  virtual void beginFrame(const RenderFrame& /*frame*/) {}
  // Clears the area of target as flags say: colour (and depth) for skybox and solidColor,
  // depth only for depth, nothing for nothing.
  virtual void clear(RenderTexture& target, const Rect& area, CameraClearFlags flags,
                     Color color) = 0;
  virtual void drawView(const RenderFrame& frame, const CameraView& view,
                        RenderTexture& target) = 0;
  // Source through material into target; no material copies.
  virtual void blit(const Texture& source, RenderTexture& target, const Material* material) = 0;
  // A screen camera's finished image onto its area of the screen.
  virtual void composite(const Texture& source, RenderTexture& target, const Rect& area) = 0;
  virtual void endFrame(RenderTexture& /*screen*/) {}
  // The image of source as drawn, into destination (resampled to its size). The default copies
  // the CPU pixels, which is all a backend that draws on the CPU has.
  virtual void readPixels(const RenderTexture& source, Texture& destination);
};

// The default: keeps images as CPU pixels, clears and copies them, draws no geometry.
class HeadlessBackend : public RenderBackend {
 public:
  const char* name() const override { return "headless"; }
  void clear(RenderTexture& target, const Rect& area, CameraClearFlags flags, Color color) override;
  void drawView(const RenderFrame&, const CameraView&, RenderTexture&) override {}
  void blit(const Texture& source, RenderTexture& target, const Material* material) override;
  void composite(const Texture& source, RenderTexture& target, const Rect& area) override;
};

}  // namespace engine
