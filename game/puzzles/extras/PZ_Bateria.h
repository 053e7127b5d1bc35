#pragma once

#include "game/interaction/IT_Recogible.h"

// The battery that the lever needs; fitting it uses it up.
class PZ_Bateria : public IT_Recogible {
  CASA_TYPE(PZ_Bateria, IT_Recogible)

 public:
  void onEnable() override { VisibleParaMano = true; }
};
