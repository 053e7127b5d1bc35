#pragma once

#include "engine/core/behaviour.h"

// The enemy's sight. For now only the two switches that the player's side flips.
class EN_Vision : public engine::Behaviour {
  CASA_TYPE(EN_Vision, engine::Behaviour)

 public:
  bool _perderDeVista = false;  // the player crawls through a vent
  bool _ignorarJugador = false;
};
