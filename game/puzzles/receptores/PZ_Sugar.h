#pragma once

#include "game/interaction/IT_Recogible.h"

// The sugar for the caramel receptor.
class PZ_Sugar : public IT_Recogible {
  CASA_TYPE(PZ_Sugar, IT_Recogible)

 public:
  void onEnable() override { VisibleParaMano = true; }
};
