#pragma once

#include "engine/core/behaviour.h"

// The death sequence after a catch. For now only its entry point.
class JG_AnimacionMorir : public engine::Behaviour {
  CASA_TYPE(JG_AnimacionMorir, engine::Behaviour)

 public:
  void Reproducir();
};
