// The "physics" section of a scene's settings: gravity, fixed step, query defaults.
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_settings.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

using nlohmann::json;

bool readVector(const json& v, Vector3& out) {
  if (v.is_array() && v.size() == 3) {
    for (const auto& c : v)
      if (!c.is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  } else if (v.is_object() && v.contains("x") && v.contains("y") && v.contains("z") &&
             v["x"].is_number() && v["y"].is_number() && v["z"].is_number()) {
    out = {v["x"].get<float>(), v["y"].get<float>(), v["z"].get<float>()};
  } else {
    return false;
  }
  return std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z);
}

bool apply(World& world, std::string_view text, std::string& error) {
  const json section = json::parse(text, nullptr, false, true);
  if (section.is_discarded() || !section.is_object()) {
    error = "physics settings: expected an object";
    return false;
  }
  PhysicsWorld& physics = PhysicsWorld::of(world);
  for (const auto& [key, value] : section.items()) {
    if (key == "gravity") {
      Vector3 g;
      if (!readVector(value, g)) {
        error = "physics settings: 'gravity' must be [x, y, z] of finite numbers";
        return false;
      }
      physics.setGravity(g);
    } else if (key == "fixedTimestep") {
      const double step = value.is_number() ? value.get<double>() : -1.0;
      if (!(step > 0.0 && step <= Time::maximumDeltaTime)) {
        error = "physics settings: 'fixedTimestep' must be a number of seconds in (0, 1/3]";
        return false;
      }
      world.time().fixedDeltaTime = step;
    } else if (key == "queriesHitTriggers") {
      if (!value.is_boolean()) {
        error = "physics settings: 'queriesHitTriggers' must be true or false";
        return false;
      }
      physics.setQueriesHitTriggers(value.get<bool>());
    } else if (key == "solverIterations") {
      if (!value.is_number_integer() || value.get<int>() < 1 || value.get<int>() > 255) {
        error = "physics settings: 'solverIterations' must be an integer in 1..255";
        return false;
      }
      physics.setSolverIterations(value.get<int>());
    } else {
      Log::warning("physics settings: unknown entry '" + key + "' ignored");
    }
  }
  return true;
}

[[maybe_unused]] const bool registered = (SceneSettings::registerSection("physics", &apply), true);

}  // namespace
}  // namespace engine
