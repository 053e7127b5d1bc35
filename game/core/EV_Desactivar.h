#pragma once

#include "engine/core/behaviour.h"

// Switches its own object off, for an animation event.
class EV_Desactivar : public engine::Behaviour {
  CASA_TYPE(EV_Desactivar, engine::Behaviour)

 public:
  void Desactivarse();
};
