/*
 * Routes blits to the backend installed by the current BackendScope, or copies the pixels directly
 * when none is installed.
 */
#include "engine/render/graphics.h"

#include "engine/render/render_backend.h"
#include "engine/render/texture.h"

namespace engine {

RenderBackend*& Graphics::active() {
  static RenderBackend* backend = nullptr;
  return backend;
}

Graphics::BackendScope::BackendScope(RenderBackend& backend) : previous_(active()) {
  active() = &backend;
}

// Putting back the previous pointer lets scopes nest, as long as they end in reverse order of
// creation.
Graphics::BackendScope::~BackendScope() { active() = previous_; }

void Graphics::blit(const Texture& source, RenderTexture& target, const Material* material) {
  if (RenderBackend* backend = active()) return backend->blit(source, target, material);
  target.copyFrom(source);
}

}  // namespace engine
