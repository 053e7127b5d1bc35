/*
 * Holds a world's fog and ambient look and computes how much fog hides. Static initialisation
 * registers a handler for the "render" section; it fetches the world's service and passes the
 * section to apply, which checks the numbers before copying them. fogFactor works from the copied
 * fields.
 */
#include "engine/render/render_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_settings.h"
#include "engine/math/mathf.h"

namespace engine {

CASA_REFLECT(SceneLook, "RenderSettings") {
  t.field("fog", &SceneLook::fog);
  t.field("fogMode", &SceneLook::fogMode);
  t.field("fogColor", &SceneLook::fogColor);
  t.field("fogDensity", &SceneLook::fogDensity);
  t.field("fogStartDistance", &SceneLook::fogStartDistance);
  t.field("fogEndDistance", &SceneLook::fogEndDistance);
  t.field("ambientLight", &SceneLook::ambientLight);
}

namespace {

[[maybe_unused]] const bool registered = [] {
  SceneSettings::registerSection<SceneLook>(
      "render", [](World& world, const SceneLook& look, std::string& error) {
        return RenderSettings::of(world).apply(look, error);
      });
  return true;
}();

}  // namespace

RenderSettings& RenderSettings::of(World& world) {
  if (auto* s = world.findService<RenderSettings>()) return *s;
  return world.addService(std::make_unique<RenderSettings>());
}

float RenderSettings::fogFactor(float distance) const {
  if (!fog) return 1.0f;
  const float d = std::max(distance, 0.0f);
  switch (fogMode) {
    case FogMode::linear:
      // From 10 to 30, a distance of 15 leaves 15 / 20 = 0.75. An end at or before the start makes
      // a hard edge at the end distance and avoids dividing by zero.
      return fogEndDistance <= fogStartDistance
                 ? (d < fogEndDistance ? 1.0f : 0.0f)
                 : mathf::clamp01((fogEndDistance - d) / (fogEndDistance - fogStartDistance));
    case FogMode::exponential:
      return mathf::clamp01(std::exp(-fogDensity * d));
    case FogMode::exponentialSquared:
      return mathf::clamp01(std::exp(-(fogDensity * d) * (fogDensity * d)));
  }
  return 1.0f;
}

bool RenderSettings::apply(const SceneLook& look, std::string& error) {
  const float numbers[] = {look.fogDensity, look.fogStartDistance, look.fogEndDistance};
  for (const float n : numbers)
    if (!std::isfinite(n)) {
      error = "fog distances and density should be finite numbers";
      return false;
    }
  // Assigns just the SceneLook part, after all three numbers have passed.
  static_cast<SceneLook&>(*this) = look;
  return true;
}

}  // namespace engine
