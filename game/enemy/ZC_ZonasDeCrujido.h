#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The creaking patches exist only on the harder difficulties (and on Fantasma).
class ZC_ZonasDeCrujido : public engine::Behaviour {
  CASA_TYPE(ZC_ZonasDeCrujido, engine::Behaviour)

 public:
  engine::Ref<engine::GameObject> zonas;

  void start() override;
};
