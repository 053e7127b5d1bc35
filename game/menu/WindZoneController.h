#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/wind_zone.h"

// Scales the listed wind zones by `valor`; each call scales again.
class WindZoneController : public engine::Behaviour {
  CASA_TYPE(WindZoneController, engine::Behaviour)

 public:
  std::vector<engine::Ref<engine::WindZone>> windZones;
  float valor = 0;

  void Aplicar();
};
