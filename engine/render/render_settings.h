#pragma once

#include <string>
#include <string_view>

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/math/color.h"

namespace engine {

CASA_ENUM(FogMode, linear, exponential, exponentialSquared)

// What a scene's "render" settings section sets; a section starts from these defaults.
struct SceneLook {
  CASA_RECORD(SceneLook)

 public:
  bool fog = false;
  FogMode fogMode = FogMode::exponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
};

// Scene-wide look: fog and ambient light. Each scene's "render" settings section sets them
// (starting from the defaults); a scene without one keeps what was there.
//   "render": {"fog": true, "fogMode": "linear", "fogColor": [0.1, 0.1, 0.12, 1],
//              "fogDensity": 0.02, "fogStartDistance": 2, "fogEndDistance": 30,
//              "ambientLight": [0.2, 0.2, 0.25, 1]}
// Colours are [r, g, b] or [r, g, b, a] or {"r": .., "g": .., "b": .., "a": ..}.
class RenderSettings : public Service, public SceneLook {
 public:
  static RenderSettings& of(World& world);

  // Fraction of a surface's own colour left at `distance` (1 with fog off).
  float fogFactor(float distance) const;
  // False with `error` naming the value when the look is unusable, leaving the current one.
  bool apply(const SceneLook& look, std::string& error);
};

}  // namespace engine
