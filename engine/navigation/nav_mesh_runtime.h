#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_path.h"
#include "engine/navigation/nav_mesh_settings.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavGeometry;

// Detour's polygon reference as the rest of the module passes it around.
using NavPolyRef = std::uint32_t;

struct NavMeshBuildStats {
  double milliseconds = 0.0;
  int triangles = 0;  // input
  int tiles = 0;      // tile layers
  int polygons = 0;
};

// An obstacle's carving volume in world space, already grown by the agent's size.
struct NavObstacleVolume {
  bool box = true;
  Vector3 center;        // box: centre; cylinder: centre of the bottom disc
  Vector3 halfExtents;   // box only
  float yawRadians = 0;  // box only
  float radius = 0;      // cylinder only
  float height = 0;      // cylinder only
};

// One built navigation mesh: Recast tiles in a Detour tile cache, so obstacles can carve it.
class NavMeshRuntime {
 public:
  // How far path ends and agents may be from the mesh and still find their polygon.
  static constexpr float endpointReach = 2.0f;

  NavMeshRuntime();
  ~NavMeshRuntime();
  NavMeshRuntime(const NavMeshRuntime&) = delete;
  NavMeshRuntime& operator=(const NavMeshRuntime&) = delete;

  // Replaces whatever was built before. False with `error` set leaves the mesh empty.
  bool build(const NavGeometry& geometry, const NavMeshSettings& settings, std::string& error);
  bool empty() const;
  const NavMeshSettings& settings() const;
  const NavMeshBuildStats& stats() const;
  int polygonCount() const;

  // Nearest mesh point by true 3D distance over every area.
  bool samplePosition(Vector3 point, float maxDistance, NavMeshHit& hit) const;
  // Polygon for a path end or an agent: the nearest one, preferring floors at or below the point
  // so that a point in a room does not land on the storey above.
  bool locate(Vector3 point, float maxDistance, Vector3& onMesh, NavPolyRef& ref) const;
  bool calculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const;
  // Polygon corridor between two located points; `reached` is the end or, for a partial
  // result, the reachable point nearest to it.
  NavMeshPathStatus findCorridor(NavPolyRef startRef, Vector3 start, NavPolyRef endRef, Vector3 end,
                                 std::vector<NavPolyRef>& polys, Vector3& reached) const;
  // True when a mesh edge blocks the straight line from `from` towards `to` (checked on the
  // mesh surface); `hit` tells where. A start off the mesh counts as blocked at the start.
  bool raycast(Vector3 from, Vector3 to, NavMeshHit& hit) const;

  // Carving: requests take effect at the next updateObstacles. 0 when the cache is full.
  std::uint32_t addObstacle(const NavObstacleVolume& volume);
  void removeObstacle(std::uint32_t handle);
  // Rebuilds every tile that pending requests touch; true when the mesh changed.
  bool updateObstacles();
  // The same, but the tiles are rebuilt only when the mesh is next read (any query, the
  // counts or the Detour query): holes nobody looks at cost nothing, and several carves
  // between two reads rebuild once. True when the mesh changes.
  bool deferObstacleUpdate();

  // Every polygon as an OBJ face, for a look in a model viewer.
  bool writeObj(const std::filesystem::path& file, std::string& error) const;

  // For the module's own Detour code (agent corridors).
  dtNavMeshQuery* detourQuery() const;
  const dtQueryFilter* detourFilter() const;

 private:
  void settle() const;  // rebuilds deferred carving before a read
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
