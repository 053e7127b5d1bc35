#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/render/render_backend.h"

namespace engine {

class Camera;
class Light;
class Renderer;
class RenderTexture;
class Texture;

// Runs a world's cameras every frame in the render slot: visibility of renderers (frustum and
// culling mask) with the became-visible/invisible steps, clears, drawing through the installed
// backend, the image-effect chain of each camera, and the screen image. Installed the first
// time a camera, renderer or light is set up.
class RenderSystem : public Service {
 public:
  static RenderSystem& of(World& world);
  explicit RenderSystem(World& world);
  ~RenderSystem() override;

  // Null puts the headless backend back.
  void setBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend& backend() { return *backend_; }

  // Enabled cameras on active objects by ascending depth, ties in set-up order.
  std::vector<Camera*> cameras() const;
  // How many set-up cameras are enabled on active objects with this tag; `first` is one of them.
  int countTagged(std::string_view tag, Camera*& first) const;
  // Enabled renderers and lights on active objects.
  std::vector<Renderer*> renderers() const;
  std::vector<Light*> lights() const;
  // What cameras without a target texture draw onto; screen-sized.
  RenderTexture& screenTexture() { return *screen_; }
  std::uint64_t renderedFrames() const { return frames_; }

  // One frame; the render hook calls it.
  void render();
  // Draws one camera now, enabled or not, into its target texture with its image effects,
  // outside the frame's pass (for tools that capture a view). False, with a warning, when it
  // has no target texture: the screen is drawn only by the frame.
  bool renderOnce(Camera& camera);
  // A render texture's image as drawn, into a CPU texture (resampled to its size).
  void readPixels(const RenderTexture& source, Texture& destination);

  void addCamera(Camera& camera);
  void removeCamera(Camera& camera);
  void addRenderer(Renderer& renderer);
  void removeRenderer(Renderer& renderer);
  void addLight(Light& light);
  void removeLight(Light& light);

 private:
  struct CameraSlot {
    Ref<Camera> camera;
    std::shared_ptr<RenderTexture> buffer;  // a screen camera's persistent image
  };
  struct RendererSlot {
    Ref<Renderer> renderer;
    bool seen = false;
  };

  void prune();
  CameraView buildView(Camera& camera);
  void renderCamera(Camera& camera, CameraSlot& slot, const RenderFrame& frame);
  void runImageEffects(Camera& camera, RenderTexture& image, bool toScreen);
  void sendVisibility();

  World& world_;
  std::unique_ptr<RenderBackend> backend_;
  bool plainHeadless_ = true;  // the default backend, which draws no renderer lists
  std::shared_ptr<RenderTexture> screen_;
  std::vector<CameraSlot> cameras_;
  std::vector<RendererSlot> renderers_;
  std::vector<Ref<Light>> lights_;
  std::uint64_t frames_ = 0;
};

}  // namespace engine
