#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

// The mesh a MeshRenderer on the same object draws: a mesh asset, else a graybox primitive.
class MeshFilter : public Component {
  CASA_TYPE(MeshFilter, Component)

 public:
  PrimitiveType primitive = PrimitiveType::none;
  std::shared_ptr<Mesh> mesh;

  // Null when neither is set.
  std::shared_ptr<const Mesh> sharedMesh() const;
};

}  // namespace engine
