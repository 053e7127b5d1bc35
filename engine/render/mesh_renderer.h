#pragma once

#include <cstdint>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshFilter;

// Draws the mesh of the MeshFilter on its own object.
class MeshRenderer : public Renderer {
  CASA_TYPE(MeshRenderer, Renderer)

 public:
  Bounds bounds() const override;
  std::shared_ptr<const Mesh> renderMesh() const override;

 private:
  const Mesh* currentMesh() const;
  // Asked for by every camera every frame; most renderers never move.
  struct Cache {
    std::uint64_t components = ~std::uint64_t{0};  // the object's components version
    const MeshFilter* filter = nullptr;
    const Mesh* meshField = nullptr;  // the filter's fields the mesh came from
    PrimitiveType primitive = PrimitiveType::none;
    std::shared_ptr<const Mesh> mesh;
    std::uint64_t transform = 0;  // the transform version the bounds were made for
    const Mesh* boundsMesh = nullptr;
    Bounds local, world;
  };
  mutable Cache cache_;
};

}  // namespace engine
