#pragma once

#include "game/interaction/IT_Recogible.h"

// The lever for its socket.
class PZ_Lever : public IT_Recogible {
  CASA_TYPE(PZ_Lever, IT_Recogible)

 public:
  void onEnable() override { VisibleParaMano = true; }
};
