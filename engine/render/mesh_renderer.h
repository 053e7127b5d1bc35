#pragma once

#include "engine/render/renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on its own object.
class MeshRenderer : public Renderer {
  CASA_TYPE(MeshRenderer, Renderer)

 public:
  Bounds bounds() const override;
  std::shared_ptr<const Mesh> renderMesh() const override;
};

}  // namespace engine
