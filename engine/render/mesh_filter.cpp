/*
 * Reflects the filter's two fields and resolves them to one mesh; a set asset hides the primitive.
 */
#include "engine/render/mesh_filter.h"

namespace engine {

CASA_REFLECT(MeshFilter, "MeshFilter") {
  t.field("primitive", &MeshFilter::primitive);
  t.field("mesh", &MeshFilter::mesh);
}

std::shared_ptr<const Mesh> MeshFilter::sharedMesh() const {
  if (mesh) return mesh;
  return Mesh::primitive(primitive);
}

}  // namespace engine
