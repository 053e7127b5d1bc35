#include "engine/render/render_settings.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/scene_settings.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

using Json = nlohmann::json;

bool readColor(const Json& j, Color& out) {
  auto number = [](const Json& v, float& f) {
    if (!v.is_number()) return false;
    f = v.get<float>();
    return std::isfinite(f);
  };
  Color c;
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    for (std::size_t i = 0; i < j.size(); ++i) {
      float* channel[] = {&c.r, &c.g, &c.b, &c.a};
      if (!number(j[i], *channel[i])) return false;
    }
  } else if (j.is_object()) {
    for (auto& [key, value] : j.items()) {
      float* channel = key == "r"   ? &c.r
                       : key == "g" ? &c.g
                       : key == "b" ? &c.b
                       : key == "a" ? &c.a
                                    : nullptr;
      if (!channel || !number(value, *channel)) return false;
    }
  } else {
    return false;
  }
  out = c;
  return true;
}

bool readBool(const Json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}

bool readFloat(const Json& j, float& out) {
  if (!j.is_number()) return false;
  const auto v = j.get<float>();
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

bool readFogMode(const Json& j, FogMode& out) {
  if (!j.is_string()) return false;
  const auto s = j.get<std::string>();
  if (s == "linear")
    out = FogMode::linear;
  else if (s == "exponential")
    out = FogMode::exponential;
  else if (s == "exponentialSquared")
    out = FogMode::exponentialSquared;
  else
    return false;
  return true;
}

[[maybe_unused]] const bool registered = [] {
  SceneSettings::registerSection("render",
                                 [](World& world, std::string_view json, std::string& error) {
                                   return RenderSettings::of(world).apply(json, error);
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

bool RenderSettings::apply(std::string_view json, std::string& error) {
  *this = RenderSettings();
  const Json j = Json::parse(json, nullptr, false, true);
  if (j.is_discarded() || !j.is_object()) {
    error = "render settings: not a JSON object";
    return false;
  }
  RenderSettings next;
  for (auto& [key, value] : j.items()) {
    bool ok = false;
    if (key == "fog")
      ok = readBool(value, next.fog);
    else if (key == "fogMode")
      ok = readFogMode(value, next.fogMode);
    else if (key == "fogColor")
      ok = readColor(value, next.fogColor);
    else if (key == "fogDensity")
      ok = readFloat(value, next.fogDensity);
    else if (key == "fogStartDistance")
      ok = readFloat(value, next.fogStartDistance);
    else if (key == "fogEndDistance")
      ok = readFloat(value, next.fogEndDistance);
    else if (key == "ambientLight")
      ok = readColor(value, next.ambientLight);
    else {
      error = "render settings: unknown key '" + key + "'";
      return false;
    }
    if (!ok) {
      error = "render settings: bad value for '" + key + "': " + value.dump();
      return false;
    }
  }
  *this = next;
  return true;
}

}  // namespace engine
