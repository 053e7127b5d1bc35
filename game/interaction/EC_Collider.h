#pragma once

#include "game/interaction/IT_Interactivo.h"

// A hiding place (a closet, a bed). For now only its type, which the hide button tests.
class EC_Collider : public IT_Interactivo {
  CASA_TYPE(EC_Collider, IT_Interactivo)

 public:
  // Its own set-up replaces the base's: a hiding place leaves the action sets alone.
  void awake() override {}
};
