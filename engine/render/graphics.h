#pragma once

#include <memory>

namespace engine {

class Material;
class RenderBackend;
class RenderTexture;
class Texture;

// Drawing calls for image effects and tools.
class Graphics {
 public:
  // Draws source into target through material, with source bound as "_MainTex"; without a
  // material it copies. Headless (and outside a frame) it always copies the pixels.
  static void blit(const Texture& source, RenderTexture& target,
                   const Material* material = nullptr);
  static void blit(const Texture& source, RenderTexture& target,
                   const std::shared_ptr<Material>& material) {
    blit(source, target, material.get());
  }

  // Makes blits go to a backend while it lives; the render system holds one per frame.
  class BackendScope {
   public:
    explicit BackendScope(RenderBackend& backend);
    ~BackendScope();
    BackendScope(const BackendScope&) = delete;
    BackendScope& operator=(const BackendScope&) = delete;

   private:
    RenderBackend* previous_;
  };

 private:
  static RenderBackend*& active();
};

}  // namespace engine
