#pragma once

#include "game/interaction/IT_Recogible.h"

// A coin from the dispenser; the claw machine takes it for one stay.
class PZ_3_Moneda : public IT_Recogible {
  CASA_TYPE(PZ_3_Moneda, IT_Recogible)

 protected:
  void start() override;
};
