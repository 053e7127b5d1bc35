/*
 * Forwards static queries and build requests to the world's navigation service. Queries go through
 * meshOf() and fall back to a fixed answer when it returns null, resetting the caller's output so
 * that an earlier result cannot be taken for a new one.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_runtime.h"
#include "engine/navigation/navigation_service.h"

namespace engine {

namespace {
// Null covers two cases, a world with no service and a service with no mesh, so callers need a
// single test.
const NavMeshRuntime* meshOf(const World& world) {
  const auto* service = NavigationService::find(world);
  return service ? service->mesh() : nullptr;
}
}  // namespace

bool NavMesh::samplePosition(const World& world, Vector3 point, float maxDistance,
                             NavMeshHit& hit) {
  if (const auto* mesh = meshOf(world)) return mesh->samplePosition(point, maxDistance, hit);
  hit = {};
  hit.position = point;
  return false;
}

bool NavMesh::calculatePath(const World& world, Vector3 from, Vector3 to, NavMeshPath& path) {
  if (const auto* mesh = meshOf(world)) return mesh->calculatePath(from, to, path);
  path.clear();
  return false;
}

bool NavMesh::raycast(const World& world, Vector3 from, Vector3 to, NavMeshHit& hit) {
  if (const auto* mesh = meshOf(world)) return mesh->raycast(from, to, hit);
  hit = {};
  // With no mesh the way counts as blocked at its start, so this returns true where the other
  // queries return false.
  hit.hit = true;
  hit.position = from;
  return true;
}

bool NavMesh::build(World& world, const NavGeometry& geometry, const NavMeshSettings& settings) {
  return NavigationService::of(world).build(geometry, settings);
}

bool NavMesh::buildFromScene(World& world, const NavMeshSettings& settings) {
  return NavigationService::of(world).buildFromScene(settings);
}

void NavMesh::clear(World& world) {
  // Uses find(), since without a service there is nothing to clear.
  if (auto* service = NavigationService::find(world)) service->clear();
}

bool NavMesh::exists(const World& world) { return meshOf(world) != nullptr; }

NavMeshBuildStats NavMesh::buildStats(const World& world) {
  const auto* mesh = meshOf(world);
  return mesh ? mesh->stats() : NavMeshBuildStats{};
}

bool NavMesh::writeObj(const World& world, const std::filesystem::path& file, std::string& error) {
  if (const auto* mesh = meshOf(world)) return mesh->writeObj(file, error);
  // Set here only for a missing mesh; otherwise the mesh's own writeObj() receives the string.
  error = "there is no navigation mesh";
  return false;
}

}  // namespace engine
