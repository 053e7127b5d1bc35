/*
 * Finds the mesh a renderer draws and its world bounds, redoing either only when something it came
 * from has changed. Both public calls go through currentMesh, which refreshes the shared cache in
 * two steps: the filter when the object's components version moves, then the mesh when the
 * filter's fields differ.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

namespace engine {

CASA_REFLECT(MeshRenderer, "MeshRenderer") {}

namespace {

bool same(const Bounds& a, const Bounds& b) {
  return a.center.x == b.center.x && a.center.y == b.center.y && a.center.z == b.center.z &&
         a.extents.x == b.extents.x && a.extents.y == b.extents.y && a.extents.z == b.extents.z;
}

}  // namespace

std::shared_ptr<const Mesh> MeshRenderer::renderMesh() const {
  const Mesh* mesh = currentMesh();
  return mesh ? cache_.mesh : nullptr;
}

// Without copying the shared pointer: bounds are read for every renderer every frame.
const Mesh* MeshRenderer::currentMesh() const {
  Cache& c = cache_;
  const std::uint64_t components = gameObject().componentsVersion();
  if (c.components != components) {
    c.components = components;
    c.filter = getComponent<MeshFilter>();
    c.mesh.reset();
    c.meshField = nullptr;
  }
  if (!c.filter) return nullptr;
  // Comparing the fields picks up a newly assigned mesh or primitive without any notification from
  // the filter.
  if (!c.mesh || c.filter->mesh.get() != c.meshField || c.filter->primitive != c.primitive) {
    c.meshField = c.filter->mesh.get();
    c.primitive = c.filter->primitive;
    c.mesh = c.filter->sharedMesh();
  }
  return c.mesh.get();
}

Bounds MeshRenderer::bounds() const {
  const Mesh* mesh = currentMesh();
  if (!mesh) return Renderer::bounds();
  Cache& c = cache_;
  const std::uint64_t version = transform().version();
  // Local bounds are compared by value because a mesh can recalculate them while its pointer stays
  // the same.
  if (c.boundsMesh != mesh || c.transform != version || !same(c.local, mesh->bounds())) {
    c.boundsMesh = mesh;
    c.transform = version;
    c.local = mesh->bounds();
    c.world = transformBounds(c.local, renderMatrix());
  }
  return c.world;
}

}  // namespace engine
