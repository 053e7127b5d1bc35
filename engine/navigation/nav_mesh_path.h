#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/math/vector3.h"

namespace engine {

// complete: reaches the end; partial: the end is not reachable and the path stops at the
// reachable point nearest to it; invalid: no polygon under the start or the end.
CASA_ENUM(NavMeshPathStatus, complete, partial, invalid)

// A path over the navigation mesh as its corner points, start and end included.
class NavMeshPath {
 public:
  NavMeshPathStatus status = NavMeshPathStatus::invalid;
  std::vector<Vector3> corners;

  // Sum of the straight legs between the corners; 0 for fewer than two.
  float length() const;
  void clear();
};

// Result of a mesh query: where, how far, and the surface or edge normal there.
struct NavMeshHit {
  bool hit = false;
  Vector3 position;
  Vector3 normal;
  float distance = 0.0f;
};

}  // namespace engine
