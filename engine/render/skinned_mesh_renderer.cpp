/*
 * Supplies the box and matrix of a skinned mesh, both relative to the root bone. bounds() moves
 * localBounds() by the same renderMatrix() that places the mesh, so the two stay together.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/render/mesh.h"

namespace engine {

CASA_REFLECT(SkinnedMeshRenderer, "SkinnedMeshRenderer") {
  t.field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
  t.field("rootBone", &SkinnedMeshRenderer::rootBone);
  t.field("bones", &SkinnedMeshRenderer::bones);
  t.field("localBoundsCenter", &SkinnedMeshRenderer::localBoundsCenter);
  t.field("localBoundsSize", &SkinnedMeshRenderer::localBoundsSize);
  t.field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
}

Bounds SkinnedMeshRenderer::localBounds() const {
  // Without a mesh, a zero size gives a zero box at localBoundsCenter. The max with the negated
  // size makes each side positive: (-2, 4, 6) becomes (2, 4, 6).
  if (localBoundsSize.sqrMagnitude() > 0.0f || !sharedMesh)
    return Bounds(localBoundsCenter, Vector3::max(localBoundsSize, -localBoundsSize));
  return sharedMesh->bounds();
}

Matrix4x4 SkinnedMeshRenderer::renderMatrix() const {
  const Transform* root = rootBone.get();
  return (root ? *root : transform()).localToWorldMatrix();
}

Bounds SkinnedMeshRenderer::bounds() const {
  return transformBounds(localBounds(), renderMatrix());
}

}  // namespace engine
