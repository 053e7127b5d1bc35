#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

namespace engine {

CASA_REFLECT(MeshRenderer, "MeshRenderer") {}

std::shared_ptr<const Mesh> MeshRenderer::renderMesh() const {
  const auto* filter = getComponent<MeshFilter>();
  return filter ? filter->sharedMesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const auto mesh = renderMesh();
  if (!mesh) return Renderer::bounds();
  return transformBounds(mesh->bounds(), renderMatrix());
}

}  // namespace engine
