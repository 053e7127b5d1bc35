#pragma once

#include "game/interaction/IT_Recogible.h"

// Station pick-up: the code note; held, it lets the safe open. Never used up.
class PZ_1_Codigo : public IT_Recogible {
  CASA_TYPE(PZ_1_Codigo, IT_Recogible)

 protected:
  void start() override;
};
