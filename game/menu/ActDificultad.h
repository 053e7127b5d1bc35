#pragma once

#include "engine/core/behaviour.h"

// Keeps its object in the level only on the difficulties ticked for it, tested once at start.
class ActDificultad : public engine::Behaviour {
  CASA_TYPE(ActDificultad, engine::Behaviour)

 public:
  bool facil = false;
  bool normal = false;
  bool dificil = false;
  bool extremo = false;
  bool fantasma = false;

  void start() override;
};
