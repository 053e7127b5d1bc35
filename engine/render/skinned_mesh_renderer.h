#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"

namespace engine {

// A mesh bent by bone transforms. The box used for visibility is localBounds about the root
// bone (this object when unset); a zero size takes the mesh's own box.
class SkinnedMeshRenderer : public Renderer {
  CASA_TYPE(SkinnedMeshRenderer, Renderer)

 public:
  std::shared_ptr<Mesh> sharedMesh;
  Ref<Transform> rootBone;
  std::vector<Ref<Transform>> bones;
  Vector3 localBoundsCenter;
  Vector3 localBoundsSize;
  bool updateWhenOffscreen = false;

  Bounds localBounds() const;
  Bounds bounds() const override;
  std::shared_ptr<const Mesh> renderMesh() const override { return sharedMesh; }
  Matrix4x4 renderMatrix() const override;
};

}  // namespace engine
