#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_path.h"

namespace engine {

class NavMeshRuntime;

// An agent's place on the mesh and the polygon corridor it follows (Detour's path corridor):
// moves stay on the surface and corners are re-pulled from wherever the agent is.
class NavAgentCorridor {
 public:
  NavAgentCorridor();
  ~NavAgentCorridor();
  NavAgentCorridor(const NavAgentCorridor&) = delete;
  NavAgentCorridor& operator=(const NavAgentCorridor&) = delete;

  // Puts the agent at the mesh point nearest `position` within `reach`, with no path; with
  // nothing in reach it changes nothing.
  bool seat(const NavMeshRuntime& mesh, Vector3 position, float reach);
  void unseat();
  bool seated() const;
  Vector3 position() const;

  // Plans from the current position; `end` is where the path ends on the mesh.
  NavMeshPathStatus plan(const NavMeshRuntime& mesh, Vector3 target, Vector3& end);
  void clearPath();
  bool hasPath() const;
  // Corners still ahead, the end included; empty at the end.
  void corners(const NavMeshRuntime& mesh, std::vector<Vector3>& out);
  // Moves along the surface towards `desired` and returns where the agent got to.
  Vector3 moveTowards(const NavMeshRuntime& mesh, Vector3 desired);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
