/*
 * Adds up the straight legs of a path, and resets a path to invalid without corners.
 */
#include "engine/navigation/nav_mesh_path.h"

namespace engine {

float NavMeshPath::length() const {
  float total = 0.0f;
  for (std::size_t i = 1; i < corners.size(); ++i)
    total += Vector3::distance(corners[i - 1], corners[i]);
  return total;
}

void NavMeshPath::clear() {
  status = NavMeshPathStatus::invalid;
  corners.clear();
}

}  // namespace engine
