#pragma once

#include "game/interaction/IT_Recogible.h"

// Station pick-up: a cross; held, it works on the mirror that names it.
class PZ_2_Cruz : public IT_Recogible {
  CASA_TYPE(PZ_2_Cruz, IT_Recogible)

 protected:
  void start() override;
};
