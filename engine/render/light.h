#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/math/color.h"

namespace engine {

CASA_ENUM(LightType, directional, point, spot)
CASA_ENUM(LightShadows, none, hard, soft)

// A light source. Directional lights shine along the object's forward axis from infinitely
// far; point and spot lights reach `range` metres; a spot's cone is spotAngle degrees across.
class Light : public Behaviour {
  CASA_TYPE(Light, Behaviour)

 public:
  LightType lightType = LightType::point;
  Color color = Color::white();
  float intensity = 1.0f;
  // Scale of the light's baked bounce (indirect) share; authoring data, not drawn live.
  float bounceIntensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;
  LightShadows shadows = LightShadows::none;
  float shadowStrength = 1.0f;
  int cullingMask = -1;  // layers it lights

  void awake() override;
  void onDestroy() override;
};

}  // namespace engine
