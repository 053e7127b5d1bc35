/*
 * Exposes the navigation settings to reflection, checks their ranges, and turns the walkable layer
 * names into a bit mask. Parsing fills a copy, validates it and only then hands it to the caller.
 */
#include "engine/navigation/nav_mesh_settings.h"

#include <cmath>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/data/json_fields.h"

namespace engine {

CASA_REFLECT(NavMeshSettings, "NavMeshSettings") {
  t.field("cellSize", &NavMeshSettings::cellSize);
  t.field("cellHeight", &NavMeshSettings::cellHeight);
  t.field("agentRadius", &NavMeshSettings::agentRadius);
  t.field("agentHeight", &NavMeshSettings::agentHeight);
  t.field("agentMaxClimb", &NavMeshSettings::agentMaxClimb);
  t.field("agentMaxSlope", &NavMeshSettings::agentMaxSlope);
  t.field("walkableLayers", &NavMeshSettings::walkableLayers);
  t.field("tileSize", &NavMeshSettings::tileSize);
  t.field("maxObstacles", &NavMeshSettings::maxObstacles);
}

std::uint32_t NavMeshSettings::walkableMask(const LayerTable& layers) const {
  // An empty list means that every layer is walkable.
  if (walkableLayers.empty()) return 0xffffffffu;
  std::uint32_t mask = 0;
  for (const auto& name : walkableLayers) {
    const int index = layers.index(name);
    // An unknown name is logged and skipped. If no name is known the mask stays 0, which matches
    // no layer, unlike an empty list.
    if (index < 0) {
      Log::error("navigation: unknown walkable layer '" + name + "'");
      continue;
    }
    // Layers 0 and 3 together give 1 + 8 = 9.
    mask |= 1u << index;
  }
  return mask;
}

namespace {

// NaN and infinity fail whatever the bounds are.
bool inRange(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

}  // namespace

// Returns the first problem found; an empty string means the settings are valid.
std::string NavMeshSettings::validate() const {
  // Recast keeps heights in 16 bits and tile layers in 8-bit cells, hence the upper bounds.
  if (!inRange(cellSize, 0.01f, 2.0f)) return "cellSize must be in [0.01, 2]";
  if (!inRange(cellHeight, 0.01f, 2.0f)) return "cellHeight must be in [0.01, 2]";
  if (!inRange(agentRadius, 0.0f, 10.0f)) return "agentRadius must be in [0, 10]";
  if (!inRange(agentHeight, 0.01f, 20.0f)) return "agentHeight must be in (0, 20]";
  if (!inRange(agentMaxClimb, 0.0f, 10.0f)) return "agentMaxClimb must be in [0, 10]";
  if (!inRange(agentMaxSlope, 0.0f, 89.9f)) return "agentMaxSlope must be in [0, 89.9]";
  if (tileSize < 8 || tileSize > 240) return "tileSize must be in [8, 240] cells";
  if (maxObstacles < 1 || maxObstacles > 4096) return "maxObstacles must be in [1, 4096]";
  return {};
}

bool parseNavMeshSettings(std::string_view json, NavMeshSettings& out, std::string& error) {
  // Working on a copy leaves out untouched when reading or validation fails.
  NavMeshSettings s = out;
  if (!readJsonFields(json, s, error)) {
    error = "navigation settings: " + error;
    return false;
  }
  if (auto problem = s.validate(); !problem.empty()) {
    error = "navigation settings: " + problem;
    return false;
  }
  out = std::move(s);
  return true;
}

}  // namespace engine
