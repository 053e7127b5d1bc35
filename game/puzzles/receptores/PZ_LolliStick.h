/*
 * A pickup that sets VisibleParaMano each time it is enabled.
 */
#pragma once

#include "game/interaction/IT_Recogible.h"

// The lollipop stick.
class PZ_LolliStick : public IT_Recogible {
  CASA_TYPE(PZ_LolliStick, IT_Recogible)

 public:
  void onEnable() override { VisibleParaMano = true; }
};
