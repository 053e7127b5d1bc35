#pragma once

#include "game/interaction/IT_Recogible.h"

// Station pick-up: the goat figure from the trunk; the station door uses it up.
class PZ_2_Cabra : public IT_Recogible {
  CASA_TYPE(PZ_2_Cabra, IT_Recogible)

 protected:
  void start() override;
};
