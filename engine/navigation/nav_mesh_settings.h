#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflection.h"

namespace engine {

class LayerTable;

// How the navigation mesh is voxelised and which agent it is built for. Distances in metres,
// the slope in degrees, the tile size in cells. Scene files set it in their "navigation" section.
struct NavMeshSettings {
  CASA_RECORD(NavMeshSettings)

 public:
  float cellSize = 0.1f;
  float cellHeight = 0.05f;
  float agentRadius = 0.4f;
  float agentHeight = 1.8f;
  float agentMaxClimb = 0.35f;
  float agentMaxSlope = 45.0f;
  // Layer names whose static colliders are walked on; empty means every layer.
  std::vector<std::string> walkableLayers;
  int tileSize = 48;
  int maxObstacles = 128;

  // Mask of the walkable layers; unknown names are logged and add nothing.
  std::uint32_t walkableMask(const LayerTable& layers) const;
  // Empty when every value is usable, else what is wrong.
  std::string validate() const;
};

// Reads a "navigation" section (a JSON object) over the defaults. False with `error` naming
// the member when the text is not an object, a member is unknown or has a bad type or value.
bool parseNavMeshSettings(std::string_view json, NavMeshSettings& out, std::string& error);

}  // namespace engine
