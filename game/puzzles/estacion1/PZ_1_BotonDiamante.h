#pragma once

#include "game/interaction/IT_Recogible.h"

// The diamond button behind the safe door; the station door uses it up.
class PZ_1_BotonDiamante : public IT_Recogible {
  CASA_TYPE(PZ_1_BotonDiamante, IT_Recogible)

 public:
  void onEnable() override;
};
