#include "engine/navigation/nav_mesh_settings.h"

#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/layers.h"
#include "engine/core/log.h"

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
  if (walkableLayers.empty()) return 0xffffffffu;
  std::uint32_t mask = 0;
  for (const auto& name : walkableLayers) {
    const int index = layers.index(name);
    if (index < 0) {
      Log::error("navigation: unknown walkable layer '" + name + "'");
      continue;
    }
    mask |= 1u << index;
  }
  return mask;
}

namespace {

bool inRange(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

}  // namespace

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

namespace {

using Json = nlohmann::json;
using Reader = std::function<bool(const Json&, NavMeshSettings&)>;

Reader number(float NavMeshSettings::*member) {
  return [member](const Json& v, NavMeshSettings& s) {
    if (!v.is_number()) return false;
    s.*member = v.get<float>();
    return true;
  };
}

Reader integer(int NavMeshSettings::*member) {
  return [member](const Json& v, NavMeshSettings& s) {
    if (!v.is_number_integer()) return false;
    const auto i = v.get<long long>();
    if (i < -1000000 || i > 1000000) return false;
    s.*member = static_cast<int>(i);
    return true;
  };
}

bool readLayers(const Json& v, NavMeshSettings& s) {
  if (!v.is_array()) return false;
  std::vector<std::string> names;
  for (const auto& e : v) {
    if (!e.is_string()) return false;
    names.push_back(e.get<std::string>());
  }
  s.walkableLayers = std::move(names);
  return true;
}

const std::map<std::string, Reader, std::less<>>& readers() {
  static const std::map<std::string, Reader, std::less<>> r = {
      {"cellSize", number(&NavMeshSettings::cellSize)},
      {"cellHeight", number(&NavMeshSettings::cellHeight)},
      {"agentRadius", number(&NavMeshSettings::agentRadius)},
      {"agentHeight", number(&NavMeshSettings::agentHeight)},
      {"agentMaxClimb", number(&NavMeshSettings::agentMaxClimb)},
      {"agentMaxSlope", number(&NavMeshSettings::agentMaxSlope)},
      {"walkableLayers", readLayers},
      {"tileSize", integer(&NavMeshSettings::tileSize)},
      {"maxObstacles", integer(&NavMeshSettings::maxObstacles)},
  };
  return r;
}

}  // namespace

bool parseNavMeshSettings(std::string_view json, NavMeshSettings& out, std::string& error) {
  const Json doc = Json::parse(json, nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "navigation settings: expected a JSON object";
    return false;
  }
  NavMeshSettings s = out;
  for (const auto& [key, value] : doc.items()) {
    const auto it = readers().find(key);
    if (it == readers().end()) {
      error = "navigation settings: unknown member '" + key + "'";
      return false;
    }
    if (!it->second(value, s)) {
      error = "navigation settings: member '" + key + "' has the wrong type";
      return false;
    }
  }
  if (auto problem = s.validate(); !problem.empty()) {
    error = "navigation settings: " + problem;
    return false;
  }
  out = std::move(s);
  return true;
}

}  // namespace engine
