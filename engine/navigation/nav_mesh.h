#pragma once

#include <filesystem>
#include <string>

#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_path.h"
#include "engine/navigation/nav_mesh_settings.h"

namespace engine {

class NavGeometry;
class World;
struct NavMeshBuildStats;

// The world's navigation mesh as game code asks it things. Every query answers "nothing" while
// the world has no mesh.
class NavMesh {
 public:
  // The nearest mesh point within maxDistance, by true 3D distance, over every area.
  static bool samplePosition(const World& world, Vector3 point, float maxDistance, NavMeshHit& hit);
  // True when a path was found (complete or partial); `path.status` tells which.
  static bool calculatePath(const World& world, Vector3 from, Vector3 to, NavMeshPath& path);
  // Line of sight over the mesh: true when an edge blocks the way from `from` to `to`.
  static bool raycast(const World& world, Vector3 from, Vector3 to, NavMeshHit& hit);

  // Builds on demand from given geometry, or from the static colliders of the loaded scenes.
  static bool build(World& world, const NavGeometry& geometry, const NavMeshSettings& settings);
  static bool buildFromScene(World& world, const NavMeshSettings& settings);
  static void clear(World& world);
  static bool exists(const World& world);
  // Timing and size of the last successful build; zeros with no mesh.
  static NavMeshBuildStats buildStats(const World& world);

  // The mesh as an OBJ file, for inspection in a model viewer.
  static bool writeObj(const World& world, const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
