#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"

namespace engine {

CASA_ENUM(WindZoneMode, directional, spherical)

// Wind for foliage and cloth, blowing along the object's forward axis (directional) or out of
// its position within radius (spherical). Data only: shaders and the window renderer read it.
class WindZone : public Behaviour {
  CASA_TYPE(WindZone, Behaviour)

 public:
  WindZoneMode mode = WindZoneMode::directional;
  float radius = 20.0f;
  float windMain = 1.0f;
  float windTurbulence = 1.0f;
  float windPulseMagnitude = 0.5f;
  float windPulseFrequency = 0.01f;
};

}  // namespace engine
